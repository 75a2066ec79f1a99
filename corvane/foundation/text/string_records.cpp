// One string as a record of a file.
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/string_records.h>
#include <corvane/foundation/text/text_stream.h>

int SaveOneCString(FILE* stream, const CString& text, int binary) {
    if (!binary) return Corvane::WriteText(stream, text + L'\n');
    Corvane::BinaryWriter writer(stream);
    writer.WriteString(text);
    return writer.Ok();
}

int LoadOneCString(FILE* stream, CString& text, int binary) {
    if (!binary) {
        Corvane::ReadDataLine(stream, text);
        return 1;
    }
    Corvane::BinaryReader reader(stream);
    text = reader.ReadString();
    return reader.Ok();
}
