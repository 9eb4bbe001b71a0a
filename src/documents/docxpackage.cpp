#include "documents/docxpackage.h"

#include "documents/docxerror.h"

#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <sstream>

namespace documents {

namespace {

constexpr zip_uint32_t DeflateLevel = 6;

constexpr const char *ContentTypesPart = "[Content_Types].xml";
constexpr const char *ContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char *RelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";

DocxError notADocx(const QString &label, const QString &why)
{
    return DocxError(DocxError::Kind::Template,
                     QStringLiteral("Die Vorlage \"%1\" ist keine gültige .docx-Datei (%2).").arg(label, why));
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string serialize(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n" + out.str();
}

// Closes libzip handles on every path.
struct ZipSource {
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
    DocxPackage package;
    package.m_label = label;
    zip_error_t error;
    zip_error_init(&error);
    ZipSource source{zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error)};
    zip_t *archive = source.source ? zip_open_from_source(source.source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw notADocx(label, why);
    }
    source.source = nullptr; // owned by the archive now
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            continue;
        std::string name = stat.name;
        if (name.empty() || name.back() == '/')
            continue;
        std::string data(stat.size, '\0');
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        const zip_int64_t read = file ? zip_fread(file, data.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        if (read != zip_int64_t(stat.size)) {
            zip_discard(archive);
            throw notADocx(label, QStringLiteral("Eintrag %1 nicht lesbar").arg(QString::fromStdString(name)));
        }
        package.m_order.push_back(name);
        package.m_parts[name].raw = std::move(data);
    }
    zip_discard(archive);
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
        throw DocxError(DocxError::Kind::Template,
                        QStringLiteral("Die Vorlage \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    return fromBytes(file.readAll(), path);
}

QByteArray DocxPackage::toBytes() const
{
    std::vector<std::string> data;
    data.reserve(m_order.size());
    for (const std::string &name : m_order) {
        const Part &part = m_parts.at(name);
        data.push_back(part.xml ? serialize(*part.xml) : part.raw);
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        zip_source_t *entry = zip_source_buffer(archive, data[i].data(), data[i].size(), 0);
        const zip_int64_t index = zip_file_add(archive, m_order[i].c_str(), entry, ZIP_FL_ENC_UTF_8);
        const bool isMedia = m_order[i].find("media/") != std::string::npos;
        // Level 6 halves the time of level 9 for a few percent more bytes.
        zip_set_file_compression(archive, zip_uint64_t(index), isMedia ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 DeflateLevel);
    }
    zip_close(archive);
    QByteArray result;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        result.resize(qsizetype(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, result.data(), zip_uint64_t(result.size()));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return result;
}

void DocxPackage::save(const QString &path) const
{
    const QByteArray zip = toBytes();
    QSaveFile file(path);
    if (zip.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size() || !file.commit())
        throw DocxError(DocxError::Kind::Write,
                        QStringLiteral("Das Dokument \"%1\" kann nicht geschrieben werden: %2").arg(path, file.errorString()));
}

std::string DocxPackage::bytes(const std::string &name) const
{
    const Part &part = m_parts.at(name);
    return part.xml ? serialize(*part.xml) : part.raw;
}

pugi::xml_document &DocxPackage::xml(const std::string &name)
{
    auto it = m_parts.find(name);
    if (it == m_parts.end())
        throw notADocx(m_label, QStringLiteral("Teil %1 fehlt").arg(QString::fromStdString(name)));
    Part &part = it->second;
    if (!part.xml) {
        auto doc = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result parsed = doc->load_buffer(part.raw.data(), part.raw.size(),
                                                               pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!parsed)
            throw notADocx(m_label, QStringLiteral("%1: %2").arg(QString::fromStdString(name), parsed.description()));
        part.xml = std::move(doc);
        part.raw.clear();
    }
    return *part.xml;
}

void DocxPackage::setBytes(const std::string &name, std::string data)
{
    if (!hasPart(name))
        m_order.push_back(name);
    Part &part = m_parts[name];
    part.xml.reset();
    part.raw = std::move(data);
}

pugi::xml_document &DocxPackage::addXmlPart(const std::string &name, const std::string &contentType)
{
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
    pugi::xml_node types = xml(ContentTypesPart).child("Types");
    const std::string absolute = "/" + partName;
    for (pugi::xml_node o : types.children("Override"))
        if (lower(o.attribute("PartName").value()) == lower(absolute))
            return o.attribute("ContentType").value();
    const std::string extension = lower(partName.substr(partName.rfind('.') + 1));
    for (pugi::xml_node d : types.children("Default"))
        if (lower(d.attribute("Extension").value()) == extension)
            return d.attribute("ContentType").value();
    return {};
}

void DocxPackage::ensureDefault(const std::string &extension, const std::string &contentType)
{
    pugi::xml_node types = xml(ContentTypesPart).child("Types");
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
    if (!types) {
        types = doc.append_child("Types");
        types.append_attribute("xmlns") = ContentTypesNs;
    }
    const std::string absolute = "/" + partName;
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
    if (hasPart("_rels/.rels"))
        for (const Relationship &r : relationships(""))
            if (r.type == reltype::OfficeDocument)
                return resolve("", r.target);
    return "word/document.xml";
}

std::string DocxPackage::relsPartName(const std::string &partName)
{
    const auto slash = partName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : partName.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? partName : partName.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

std::string DocxPackage::resolve(const std::string &sourcePart, const std::string &target)
{
    std::vector<std::string> segments;
    std::string path = target;
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    } else {
        const auto slash = sourcePart.rfind('/');
        if (slash != std::string::npos)
            path = sourcePart.substr(0, slash + 1) + path;
    }
    std::istringstream in(path);
    for (std::string segment; std::getline(in, segment, '/');) {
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
    if (partName.compare(0, folder.size(), folder) == 0)
        return partName.substr(folder.size());
    return "/" + partName;
}

pugi::xml_document &DocxPackage::relsXml(const std::string &partName)
{
    const std::string rels = relsPartName(partName);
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
    if (!hasPart(relsPartName(partName)))
        return result;
    for (pugi::xml_node r : relsXml(partName).child("Relationships").children("Relationship"))
        result.push_back({r.attribute("Id").value(), r.attribute("Type").value(), r.attribute("Target").value(),
                          std::string(r.attribute("TargetMode").value()) == "External"});
    return result;
}

std::optional<Relationship> DocxPackage::relationship(const std::string &partName, const std::string &id)
{
    for (const Relationship &r : relationships(partName))
        if (r.id == id)
            return r;
    return std::nullopt;
}

std::string DocxPackage::addRelationship(const std::string &partName, const std::string &type,
                                         const std::string &target, bool external)
{
    pugi::xml_node root = relsXml(partName).child("Relationships");
    int highest = 0;
    for (pugi::xml_node r : root.children("Relationship")) {
        const std::string id = r.attribute("Id").value();
        if (id.rfind("rId", 0) == 0)
            highest = std::max(highest, std::atoi(id.c_str() + 3));
    }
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
