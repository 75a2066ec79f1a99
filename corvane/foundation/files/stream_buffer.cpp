// The only code that looks inside a FILE.
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/numerics/outputs.h>
#include <corvane/framework/core/win32.h>

#include <io.h>

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <utility>

namespace Corvane {
namespace {

constexpr char EndOfText = '\x1A';

/// How many bytes at the end of `file` a text stream turned into `buffered`; nothing when they don't correspond.
std::optional<std::size_t> UntranslatedLength(std::string_view file, std::string_view buffered) {
    if (file.ends_with(buffered)) return buffered.size();
    std::string_view rest = file.substr(0, file.find(EndOfText));
    if (rest.ends_with('\r') && !buffered.ends_with('\r')) rest.remove_suffix(1);  // Its line feed is still unread.
    for (auto character = buffered.rbegin(); character != buffered.rend(); ++character) {
        if (!rest.ends_with(*character)) return std::nullopt;
        rest.remove_suffix(rest.ends_with("\r\n") ? 2 : 1);
    }
    return file.size() - rest.size();
}

}  // namespace

bool CarriesUtf16(FILE* stream) {
    // _setmode would tell, but cannot restore a UTF-8 stream. So the stream reads a character from a buffer of ours.
    if (!AllGiven(stream)) return false;
    char probe[] = {'A', '\1'};
    char* const next = std::exchange(stream->_ptr, probe);
    const int count = std::exchange(stream->_cnt, static_cast<int>(sizeof probe));
    const wint_t character = std::fgetwc(stream);
    stream->_ptr = next;
    stream->_cnt = count;
    return character != L'A';
}

std::int64_t ExactPosition(FILE* stream) {
    if (!AllGiven(stream)) return -1;
    if (stream->_flag & _IOWRT) std::fflush(stream);
    const std::int64_t readTo = _telli64(_fileno(stream));
    const std::string_view buffered = BufferedInput(stream);
    if (readTo < 0 || buffered.empty()) return readTo;

    constexpr std::int64_t Slack = 16;  // A held-back carriage return, or an end-of-text mark and what follows it.
    std::string file(static_cast<std::size_t>(std::min(readTo, 2 * std::ssize(buffered) + Slack)), '\0');
    file.resize(ReadUntranslated(stream, readTo - std::ssize(file), file.data(), file.size()));
    _lseeki64(_fileno(stream), readTo, SEEK_SET);
    const auto length = UntranslatedLength(file, buffered);
    return length ? readTo - static_cast<std::int64_t>(*length) : _ftelli64(stream);
}

std::size_t ReadUntranslated(FILE* stream, std::int64_t offset, char* target, std::size_t size) {
    if (!AllGiven(stream) || (size > 0 && !AllGiven(target))) return 0;
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    return ReadFile(file, target, static_cast<DWORD>(size), &read, &place) ? read : 0;
}

}  // namespace Corvane
