#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace documents {

struct Relationship {
    std::string id;
    std::string type;
    std::string target;
    bool external = false;
};

namespace reltype {
inline constexpr const char *OfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char *Image =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char *Header =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr const char *Footer =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr const char *Styles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char *Numbering =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr const char *Settings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr const char *Footnotes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes";
inline constexpr const char *Endnotes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes";
} // namespace reltype

// An OPC package held in memory: its parts by name (XML parts parsed on first use),
// the content types and the relationships of each part. Saving writes through
// the program's one write path, so a failed save leaves the old file untouched.
class DocxPackage {
public:
    // Throws DocxError(Template) naming `label` when the bytes are no zip, lack the
    // content types, name an entry outside the package, or inflate beyond the limits
    // (10000 entries, 200 MB a part, 1 GB in all, 100:1 for parts above 1 MB), whatever sizes they claim.
    static DocxPackage fromBytes(const QByteArray &zip, const QString &label);
    static DocxPackage load(const QString &path);
    // A package with nothing but the content types of .rels and .xml parts.
    static DocxPackage empty(const QString &label);

    QByteArray toBytes() const;
    void save(const QString &path) const;

    QString label() const { return m_label; }
    std::vector<std::string> partNames() const { return m_order; }
    bool hasPart(const std::string &name) const { return m_parts.count(name) != 0; }
    // Throws DocxError(Template) when the part is missing.
    std::string bytes(const std::string &name) const;
    // Throws DocxError(Template) when the part is missing or is not well-formed XML.
    pugi::xml_document &xml(const std::string &name);
    void setBytes(const std::string &name, std::string data);
    pugi::xml_document &addXmlPart(const std::string &name, const std::string &contentType);
    // `stem` + the lowest number + "." + `extension` that no part uses yet.
    std::string freePartName(const std::string &stem, const std::string &extension) const;

    std::string contentType(const std::string &partName);
    void ensureDefault(const std::string &extension, const std::string &contentType);
    void setOverride(const std::string &partName, const std::string &contentType);

    std::string mainDocumentPart();
    std::vector<Relationship> relationships(const std::string &partName);
    std::optional<Relationship> relationship(const std::string &partName, const std::string &id);
    // Returns the new relationship's id, unique within the part's relationships.
    std::string addRelationship(const std::string &partName, const std::string &type,
                                const std::string &target, bool external = false);
    // The part a relative target of `sourcePart` names ("media/a.png" from word/document.xml
    // is word/media/a.png).
    static std::string resolve(const std::string &sourcePart, const std::string &target);
    static std::string relsPartName(const std::string &partName);
    static std::string relativeTarget(const std::string &sourcePart, const std::string &partName);

private:
    struct Part {
        std::string raw;
        std::unique_ptr<pugi::xml_document> xml;
    };

    pugi::xml_document &relsXml(const std::string &partName);

    QString m_label;
    std::vector<std::string> m_order;
    std::map<std::string, Part> m_parts;
};

} // namespace documents
