/*
 * Reads a zip archive from memory with libzip, adds each entry's unpacked bytes to a new in-memory
 * archive with deflate at the given level, and returns the bytes of that archive.
 */
#pragma once

#include <QByteArray>

#include <zip.h>

#include <vector>

// The floor of every zip-based document engine: every part of a .docx unzipped and
// zipped again at the given zlib level, in memory.
inline QByteArray rezip(const QByteArray &bytes, int level)
{
    zip_error_t error;
    zip_error_init(&error);
    // The input buffer is borrowed, not copied, so `bytes` must stay alive until `zip_discard`
    // below.
    zip_source_t *in = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    zip_t *archive = zip_open_from_source(in, ZIP_RDONLY, &error);
    zip_source_t *outSource = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The extra reference keeps the output buffer alive after `zip_close`, which would otherwise
    // free it; it is read back and then freed by hand at the end.
    zip_source_keep(outSource);
    zip_t *out = zip_open_from_source(outSource, ZIP_TRUNCATE, &error);
    std::vector<QByteArray> parts;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // `zip_source_buffer` is given freep 0, so it only borrows each part. Every part must
    // therefore live until `zip_close` writes the output.
    parts.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        QByteArray &part = parts.emplace_back(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, part.data(), stat.size);
        zip_fclose(file);
        zip_source_t *partSource =
            zip_source_buffer(out, part.constData(), static_cast<zip_uint64_t>(part.size()), 0);
        const zip_int64_t index = zip_file_add(out, stat.name, partSource, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(out, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(level));
    }
    // The output archive is written here, reading every part in `parts`.
    zip_close(out);
    zip_discard(archive);
    zip_source_open(outSource);
    // The end offset is the archive's size; the source is then rewound so that the whole archive
    // is read into `result`.
    zip_source_seek(outSource, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(outSource);
    zip_source_seek(outSource, 0, SEEK_SET);
    QByteArray result(static_cast<qsizetype>(size), Qt::Uninitialized);
    zip_source_read(outSource, result.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(outSource);
    zip_source_free(outSource);
    return result;
}
