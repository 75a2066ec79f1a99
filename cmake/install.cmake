# What a host needs: the DLLs, the headers, the import libraries and a CMake package.

install(TARGETS Corvane CorvaneFramework EXPORT Corvane RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(FILES ${CORVANE_RUNTIME_DLLS} DESTINATION bin)
install(DIRECTORY corvane DESTINATION include FILES_MATCHING PATTERN "*.h" PATTERN resources EXCLUDE)
install(EXPORT Corvane NAMESPACE Corvane:: FILE CorvaneTargets.cmake DESTINATION lib/cmake/Corvane)
configure_file(cmake/CorvaneConfig.cmake.in CorvaneConfig.cmake @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/CorvaneConfig.cmake DESTINATION lib/cmake/Corvane)
install(FILES ${CMAKE_TOOLCHAIN_FILE} DESTINATION lib/cmake/Corvane RENAME toolchain.cmake)
