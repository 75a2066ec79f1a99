// What a document keeps only once it needs it, so that the many drawings of components don't.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/foundation/files/replacing_file.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Corvane {

struct DocumentExtras {
    DocumentExtras();
    DocumentExtras(const DocumentExtras&) = delete;
    DocumentExtras& operator=(const DocumentExtras&) = delete;
    ~DocumentExtras();

    void ReleaseRetired() {
        for (void* records : retired) std::free(records);
        retired.clear();
    }

    /// The line buffers, the file name and the prototypes, which the drawings of components share instead.
    std::unique_ptr<WorkingParts> ownParts;
    /// Owns m_pFile while New() streams.
    std::unique_ptr<ReplacingFile> streamedFile;
    unsigned fileCodePage = 0;  ///< Of the file being read, where its header names one.
    bool fileStyles = false;    ///< Whether the file being read gave text styles.
    bool longTextTold = false;  ///< Whether the reading of this file has told of a text too long to keep.
    /// Owned entities of the paper space of a file that was read, which are only written back.
    CPtrList paperSpace;
    /// Table arrays that gave records and that a reading replaced by larger ones. A host may still hold those
    /// records and write through them, so they are freed with the tables.
    std::vector<void*> retired;
};

/// The document's extras, made on first use.
DocumentExtras& ExtrasOf(DXF& document);
/// Null when the document has none.
DocumentExtras* ExtrasIfAny(const DXF& document);

}  // namespace Corvane
