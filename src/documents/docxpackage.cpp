/*
 * Reads a .docx (a zip of named parts) into memory, gives the rest of the engine access to each
 * part as raw bytes or as a pugixml tree, keeps the content types and per-part relationships up to
 * date, and writes everything back as a zip. Reading inflates every entry up front under size,
 * ratio and count limits. XML parts are parsed only when first asked for, and from then on the
 * parsed tree is the only copy. m_order keeps the archive's entry order, and new parts are added
 * at its end. Writing serializes every part again and packs it with libzip into a memory buffer.
 */
#include "documents/docxpackage.h"

#include "core/textfile.h"
#include "documents/docxerror.h"

#include <QFile>

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace documents {

namespace {

constexpr zip_uint32_t DeflateLevel = 6;

// Part names are kept without a leading slash, the form m_parts and m_order use; content-type
// overrides add the slash.
constexpr const char *ContentTypesPart = "[Content_Types].xml";
constexpr const char *ContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char *RelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// A template or inserted document is hostile input: these bound what one may cost.
constexpr qint64 MaxPartSize = qint64(200) << 20;
// Caps both the size of the archive file itself and the sum of all inflated parts.
constexpr qint64 MaxTotalSize = qint64(1) << 30;
// Deflate reaches about 1000:1 on a bomb; real XML parts stay far below this ratio.
constexpr qint64 MaxRatio = 100;
// The ratio limit only matters above this size: no part's limit is ever set below 1 MiB, so even a
// 1 KB entry may inflate to 1 MiB.
constexpr qint64 MinRatioCheckedSize = qint64(1) << 20;
// Real documents have dozens of parts; each parsed part costs at least a page of memory.
constexpr zip_int64_t MaxEntries = 10000;

// Every structural problem with a package is reported as Kind::Template, with the reason in
// parentheses.
DocxError notADocx(const QString &label, const QString &why)
{
    return DocxError(
        DocxError::Kind::Template,
        QStringLiteral("Die Vorlage \"%1\" ist keine gültige .docx-Datei (%2).").arg(label, why));
}

// The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
// which would be undefined.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// pugixml's own declaration is suppressed and a fixed one with standalone="yes" is written, so
// every part gets the same declaration whatever it had before. format_raw adds no indentation, so
// whitespace inside text runs stays as it was.
std::string serialize(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           "\n" +
           out.str();
}

// A part name stays inside the package: no absolute path, no "..", no backslash, no drive.
bool isSafeEntryName(const std::string &name)
{
    // Expects a non-empty name; fromBytes skips empty names first. A colon as second character
    // catches drive letters such as "C:".
    if (name.front() == '/' || name.find('\\') != std::string::npos || (name.size() > 1 && name[1] == ':'))
        return false;
    // Every '/'-separated segment is checked, so "word/../x" fails, while empty segments as in
    // "a//b" pass.
    std::istringstream in(name);
    for (std::string segment; std::getline(in, segment, '/');)
        if (segment == ".." || segment == ".")
            return false;
    return true;
}

// Inflates one entry in pieces, so a size the archive merely claims never
// allocates anything; stops with an error once `limit` bytes are exceeded.
std::string readEntry(zip_t *archive, zip_uint64_t index, qint64 limit, const QString &label,
                      const QString &entry)
{
    // The destructor closes the entry on every exit, including the throws below.
    struct File {
        zip_file_t *file;
        ~File()
        {
            if (file)
                zip_fclose(file);
        }
    } file{zip_fopen_index(archive, index, 0)};
    if (!file.file)
        throw notADocx(label, QStringLiteral("Eintrag %1 nicht lesbar").arg(entry));
    std::string data;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(file.file, chunk, sizeof chunk);
        if (read < 0)
            throw notADocx(label, QStringLiteral("Eintrag %1 nicht lesbar").arg(entry));
        if (read == 0)
            return data;
        // The check comes before appending, so data never grows past the limit. With a 1 MiB
        // limit, 1 MiB minus 10 bytes already read and another 64 KiB chunk, it throws.
        if (qint64(data.size()) + read > limit)
            throw notADocx(label, QStringLiteral("Eintrag %1 ist entpackt zu groß").arg(entry));
        data.append(chunk, std::size_t(read));
    }
}

// Closes libzip handles on every path.
struct ZipSource {
    // Frees the source only while it still owns it; callers set it to nullptr once an archive has
    // taken the source over.
    zip_source_t *source = nullptr;
    ~ZipSource()
    {
        if (source)
            zip_source_free(source);
    }
};

} // namespace

DocxPackage DocxPackage::fromBytes(const QByteArray &zip, const QString &label)
{
    // Checked before libzip sees the bytes; load already checks the file size, and this repeats it
    // for callers that pass bytes directly.
    if (zip.size() > MaxTotalSize)
        throw notADocx(label, QStringLiteral("größer als %1 MB").arg(MaxTotalSize >> 20));
    DocxPackage package;
    package.m_label = label;
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0 libzip neither copies nor frees the buffer, so `zip` must outlive the archive;
    // the Closer discards the archive before this function returns.
    ZipSource source{zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error)};
    zip_t *archive =
        source.source ? zip_open_from_source(source.source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    // When opening fails, libzip has not taken the source, so ZipSource still frees it.
    if (!archive) {
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw notADocx(label, why);
    }
    zip_error_fini(&error);
    source.source = nullptr; // owned by the archive now
    // zip_discard closes without writing anything, as suits an archive opened read-only.
    struct Closer {
        zip_t *archive;
        ~Closer() { zip_discard(archive); }
    } closer{archive};
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > MaxEntries)
        throw notADocx(label, QStringLiteral("mehr als %1 Einträge").arg(MaxEntries));
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        // Entries whose stat fails or that have no name are skipped rather than rejected.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            continue;
        const std::string name = stat.name;
        // Directory entries end in '/' and hold no part.
        if (name.empty() || name.back() == '/')
            continue;
        const QString entry = QString::fromStdString(name);
        if (!isSafeEntryName(name))
            throw notADocx(label, QStringLiteral("unzulässiger Eintragsname %1").arg(entry));
        // m_parts is keyed by name, so a second entry with the same name would otherwise silently
        // replace the first.
        if (package.hasPart(name))
            throw notADocx(label, QStringLiteral("Eintrag %1 doppelt").arg(entry));
        // Declared sizes are only claims: the limits apply to what inflating really yields.
        const qint64 compressed =
            (stat.valid & ZIP_STAT_COMP_SIZE) && stat.comp_size < zip_uint64_t(zip.size())
                ? qint64(stat.comp_size)
                : qint64(zip.size());
        // Example: 50 KiB compressed allows 100 × 50 KiB ≈ 4.9 MiB; 2 KiB compressed allows 200
        // KiB, which the minimum raises to 1 MiB. The room left under the 1 GiB total shrinks the
        // limit as parts accumulate.
        const qint64 limit = std::min(
            {MaxPartSize, MaxTotalSize - total, std::max(MinRatioCheckedSize, compressed * MaxRatio)});
        std::string data = readEntry(archive, zip_uint64_t(i), limit, label, entry);
        // A declared size that differs from the bytes actually inflated counts as corruption.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size != data.size())
            throw notADocx(label, QStringLiteral("Eintrag %1 ist beschädigt").arg(entry));
        total += qint64(data.size());
        package.m_order.push_back(name);
        package.m_parts[name].raw = std::move(data);
    }
    // Both checks run only after every entry has been read. mainDocumentPart may parse
    // _rels/.rels, and that parse can throw on its own.
    if (!package.hasPart(ContentTypesPart))
        throw notADocx(label, QStringLiteral("[Content_Types].xml fehlt"));
    if (!package.hasPart(package.mainDocumentPart()))
        throw notADocx(label, QStringLiteral("Dokumentteil fehlt"));
    return package;
}

DocxPackage DocxPackage::empty(const QString &label)
{
    DocxPackage package;
    package.m_label = label;
    // The content-types part gets no override for itself, hence the empty type. It is created
    // first because ensureDefault reads its Types element.
    pugi::xml_node types = package.addXmlPart(ContentTypesPart, {}).append_child("Types");
    types.append_attribute("xmlns") = ContentTypesNs;
    package.ensureDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
    package.ensureDefault("xml", "application/xml");
    return package;
}

DocxPackage DocxPackage::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocxError(
            DocxError::Kind::Template,
            QStringLiteral("Die Vorlage \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    // Rejects an oversized file before readAll loads it into memory.
    if (file.size() > MaxTotalSize)
        throw notADocx(path, QStringLiteral("größer als %1 MB").arg(MaxTotalSize >> 20));
    return fromBytes(file.readAll(), path);
}

QByteArray DocxPackage::toBytes() const
{
    // All parts are serialized before the archive is built, because zip_source_buffer below only
    // points at these strings, and libzip reads them during zip_close.
    std::vector<std::string> data;
    data.reserve(m_order.size());
    for (const std::string &name : m_order) {
        const Part &part = m_parts.at(name);
        data.push_back(part.xml ? serialize(*part.xml) : part.raw);
    }
    // Errors while writing are Kind::Write and name the package's label.
    const auto failed = [this](const char *why) {
        return DocxError(DocxError::Kind::Write,
                         QStringLiteral("Das Dokument aus \"%1\" kann nicht zusammengestellt "
                                        "werden: %2")
                             .arg(m_label, QString::fromUtf8(why)));
    };
    zip_error_t error;
    zip_error_init(&error);
    // An empty memory source serves as the target that zip_close writes the finished archive into.
    ZipSource buffer{zip_source_buffer_create(nullptr, 0, 0, &error)};
    zip_t *archive = buffer.source ? zip_open_from_source(buffer.source, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        const DocxError e = failed(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw e;
    }
    zip_error_fini(&error);
    zip_source_keep(buffer.source); // the archive releases its reference on close; the bytes are read after
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        // With freep 0 the entry refers to data[i] without copying it; data lives until the end of
        // this function.
        zip_source_t *entry = zip_source_buffer(archive, data[i].data(), data[i].size(), 0);
        const zip_int64_t index =
            entry ? zip_file_add(archive, m_order[i].c_str(), entry, ZIP_FL_ENC_UTF_8) : -1;
        // A source that zip_file_add did not accept still belongs to the caller and is freed here.
        if (index < 0 && entry)
            zip_source_free(entry);
        // Any part whose name contains "media/" is stored without compression; all other parts are
        // deflated at DeflateLevel.
        const bool isMedia = m_order[i].find("media/") != std::string::npos;
        // Level 6 halves the time of level 9 for a few percent more bytes.
        if (index < 0 ||
            zip_set_file_compression(archive, zip_uint64_t(index), isMedia ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     DeflateLevel) != 0) {
            const DocxError e = failed(zip_strerror(archive));
            zip_discard(archive);
            throw e;
        }
    }
    // zip_close is where the entries are actually read and compressed. On failure the archive
    // stays open and must be discarded.
    if (zip_close(archive) != 0) {
        const DocxError e = failed(zip_strerror(archive));
        zip_discard(archive);
        throw e;
    }
    zip_stat_t stat;
    QByteArray result;
    // After closing, the buffer is read back in one call: its size must be known, nonzero and fit
    // a QByteArray. ZipSource then drops the extra reference taken by zip_source_keep.
    if (zip_source_stat(buffer.source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size == 0 ||
        stat.size > zip_uint64_t(std::numeric_limits<qsizetype>::max()) ||
        zip_source_open(buffer.source) != 0)
        throw failed("Zwischenspeicher nicht lesbar");
    result.resize(qsizetype(stat.size));
    const zip_int64_t read = zip_source_read(buffer.source, result.data(), stat.size);
    zip_source_close(buffer.source);
    // A short read is treated as a failure rather than returned truncated.
    if (read != zip_int64_t(stat.size))
        throw failed("Zwischenspeicher nicht lesbar");
    return result;
}

void DocxPackage::save(const QString &path) const
{
    // toBytes runs before any file is touched, so a failure while building the archive leaves the
    // target as it was.
    const core::WriteResult written = core::writeFileAtomically(path, toBytes());
    if (!written.ok)
        throw DocxError(DocxError::Kind::Write, written.error);
}

std::string DocxPackage::bytes(const std::string &name) const
{
    const auto it = m_parts.find(name);
    if (it == m_parts.end())
        throw notADocx(m_label, QStringLiteral("Teil %1 fehlt").arg(QString::fromStdString(name)));
    // A parsed part is serialized fresh, so the result includes any edits made through xml().
    return it->second.xml ? serialize(*it->second.xml) : it->second.raw;
}

pugi::xml_document &DocxPackage::xml(const std::string &name)
{
    auto it = m_parts.find(name);
    if (it == m_parts.end())
        throw notADocx(m_label, QStringLiteral("Teil %1 fehlt").arg(QString::fromStdString(name)));
    Part &part = it->second;
    // Parsing happens once; afterwards raw is cleared and the tree is the only copy, which bytes()
    // and toBytes() serialize again.
    if (!part.xml) {
        auto doc = std::make_unique<pugi::xml_document>();
        // parse_ws_pcdata_single keeps a whitespace-only text node when it is an element's only
        // child, so a run holding just a space keeps that space.
        const pugi::xml_parse_result parsed = doc->load_buffer(
            part.raw.data(), part.raw.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!parsed)
            throw notADocx(m_label,
                           QStringLiteral("%1: %2").arg(QString::fromStdString(name), parsed.description()));
        part.xml = std::move(doc);
        part.raw.clear();
    }
    return *part.xml;
}

void DocxPackage::setBytes(const std::string &name, std::string data)
{
    // A new name goes to the end of m_order; an existing one keeps its place. Any parsed tree is
    // dropped, so the next xml() call parses the new bytes.
    if (!hasPart(name))
        m_order.push_back(name);
    Part &part = m_parts[name];
    part.xml.reset();
    part.raw = std::move(data);
}

pugi::xml_document &DocxPackage::addXmlPart(const std::string &name, const std::string &contentType)
{
    // Replaces any existing part of that name with an empty tree; with an empty contentType no
    // override is written, and the part relies on a Default.
    setBytes(name, {});
    m_parts[name].xml = std::make_unique<pugi::xml_document>();
    if (!contentType.empty())
        setOverride(name, contentType);
    return *m_parts[name].xml;
}

std::string DocxPackage::freePartName(const std::string &stem, const std::string &extension) const
{
    for (int n = 1;; ++n) {
        std::string name = stem + std::to_string(n) + "." + extension;
        if (!hasPart(name))
            return name;
    }
}

std::string DocxPackage::contentType(const std::string &partName)
{
    // An Override matching "/" + name, compared case-insensitively, wins over a Default for the
    // extension. With neither, the result is empty.
    pugi::xml_node types = xml(ContentTypesPart).child("Types");
    const std::string absolute = "/" + partName;
    for (pugi::xml_node o : types.children("Override"))
        if (lower(o.attribute("PartName").value()) == lower(absolute))
            return o.attribute("ContentType").value();
    // For a name without a dot, rfind gives npos and npos + 1 wraps to 0, so the whole name is
    // used as the extension.
    const std::string extension = lower(partName.substr(partName.rfind('.') + 1));
    for (pugi::xml_node d : types.children("Default"))
        if (lower(d.attribute("Extension").value()) == extension)
            return d.attribute("ContentType").value();
    return {};
}

void DocxPackage::ensureDefault(const std::string &extension, const std::string &contentType)
{
    pugi::xml_node types = xml(ContentTypesPart).child("Types");
    // The extension is compared case-insensitively, and an existing Default is left unchanged.
    for (pugi::xml_node d : types.children("Default"))
        if (lower(d.attribute("Extension").value()) == lower(extension))
            return;
    // Defaults conventionally precede the overrides.
    pugi::xml_node first = types.child("Override");
    pugi::xml_node d = first ? types.insert_child_before("Default", first) : types.append_child("Default");
    d.append_attribute("Extension") = extension.c_str();
    d.append_attribute("ContentType") = contentType.c_str();
}

void DocxPackage::setOverride(const std::string &partName, const std::string &contentType)
{
    pugi::xml_document &doc = xml(ContentTypesPart);
    pugi::xml_node types = doc.child("Types");
    // Creates the Types root when the part has none yet.
    if (!types) {
        types = doc.append_child("Types");
        types.append_attribute("xmlns") = ContentTypesNs;
    }
    const std::string absolute = "/" + partName;
    // PartName is matched exactly here. An existing override only has its type replaced, so no
    // duplicate entry is added.
    for (pugi::xml_node o : types.children("Override"))
        if (o.attribute("PartName").value() == absolute) {
            o.attribute("ContentType") = contentType.c_str();
            return;
        }
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName") = absolute.c_str();
    o.append_attribute("ContentType") = contentType.c_str();
}

std::string DocxPackage::mainDocumentPart()
{
    // The package-level relationships are those of the empty part name, stored in _rels/.rels.
    // Without an officeDocument relationship the usual location is assumed.
    if (hasPart("_rels/.rels"))
        for (const Relationship &r : relationships(""))
            if (r.type == reltype::OfficeDocument)
                return resolve("", r.target);
    return "word/document.xml";
}

std::string DocxPackage::relsPartName(const std::string &partName)
{
    // Example: "word/document.xml" gives "word/_rels/document.xml.rels", and "" gives
    // "_rels/.rels".
    const auto slash = partName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : partName.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? partName : partName.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

std::string DocxPackage::resolve(const std::string &sourcePart, const std::string &target)
{
    std::vector<std::string> segments;
    std::string path = target;
    // A leading slash makes the target relative to the package root; otherwise it is relative to
    // the source part's folder.
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    } else {
        const auto slash = sourcePart.rfind('/');
        if (slash != std::string::npos)
            path = sourcePart.substr(0, slash + 1) + path;
    }
    std::istringstream in(path);
    for (std::string segment; std::getline(in, segment, '/');) {
        // ".." removes the previous segment, and one that would go above the root is dropped.
        // Example: "../media/a.png" from "word/sub/x.xml" gives "word/media/a.png".
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
    }
    std::string result;
    for (const std::string &segment : segments)
        result += (result.empty() ? "" : "/") + segment;
    return result;
}

std::string DocxPackage::relativeTarget(const std::string &sourcePart, const std::string &partName)
{
    const auto slash = sourcePart.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : sourcePart.substr(0, slash + 1);
    // Only parts in the source's folder or below get a relative target. word/media/image1.png from
    // word/document.xml becomes "media/image1.png", while docProps/app.xml becomes
    // "/docProps/app.xml".
    if (partName.compare(0, folder.size(), folder) == 0)
        return partName.substr(folder.size());
    return "/" + partName;
}

pugi::xml_document &DocxPackage::relsXml(const std::string &partName)
{
    const std::string rels = relsPartName(partName);
    // Creates the relationships part on first use and makes sure .rels has a content type.
    if (!hasPart(rels)) {
        pugi::xml_document &doc = addXmlPart(rels, {});
        doc.append_child("Relationships").append_attribute("xmlns") = RelationshipsNs;
        ensureDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
        return doc;
    }
    return xml(rels);
}

std::vector<Relationship> DocxPackage::relationships(const std::string &partName)
{
    std::vector<Relationship> result;
    // Checked first, because relsXml would create an empty relationships part just for reading.
    if (!hasPart(relsPartName(partName)))
        return result;
    for (pugi::xml_node r : relsXml(partName).child("Relationships").children("Relationship"))
        result.push_back({r.attribute("Id").value(), r.attribute("Type").value(),
                          r.attribute("Target").value(),
                          std::string(r.attribute("TargetMode").value()) == "External"});
    return result;
}

std::optional<Relationship> DocxPackage::relationship(const std::string &partName, const std::string &id)
{
    // Linear search; the first relationship with the id wins.
    for (const Relationship &r : relationships(partName))
        if (r.id == id)
            return r;
    return std::nullopt;
}

std::string DocxPackage::addRelationship(const std::string &partName, const std::string &type,
                                         const std::string &target, bool external)
{
    pugi::xml_node root = relsXml(partName).child("Relationships");
    // Ids too large to count up from are skipped: a smaller new id cannot meet them.
    long long highest = 0;
    for (pugi::xml_node r : root.children("Relationship")) {
        const std::string id = r.attribute("Id").value();
        long long number = 0;
        // from_chars stops at the first non-digit, so "rId12a" counts as 12; ids not starting with
        // "rId" are ignored. The 1 << 62 bound keeps the + 1 below from overflowing.
        if (id.rfind("rId", 0) == 0 &&
            std::from_chars(id.data() + 3, id.data() + id.size(), number).ec == std::errc() &&
            number < (1LL << 62))
            highest = std::max(highest, number);
    }
    // Example: existing rId1 and rId7 give rId8; gaps are not reused.
    const std::string id = "rId" + std::to_string(highest + 1);
    pugi::xml_node r = root.append_child("Relationship");
    r.append_attribute("Id") = id.c_str();
    r.append_attribute("Type") = type.c_str();
    r.append_attribute("Target") = target.c_str();
    if (external)
        r.append_attribute("TargetMode") = "External";
    return id;
}

} // namespace documents
