#include "documents/picture.h"

#include "documents/docxerror.h"
#include "documents/wordml.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace documents {

PictureFile PictureFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocxError(
            DocxError::Kind::Picture,
            QStringLiteral("Das Bild \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    PictureFile picture;
    picture.data = file.readAll();
    QBuffer buffer(&picture.data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    // Reading the header is not enough: a truncated file must fail here, not in Word. A JPEG is
    // decoded at an eighth of its size, which checks the whole file for a fraction of the work.
    if (format == "jpeg" && size.isValid())
        reader.setScaledSize(QSize(std::max(1, size.width() / 8), std::max(1, size.height() / 8)));
    const QImage image = reader.read();
    if (image.isNull() || (format != "jpeg" && format != "png"))
        throw DocxError(DocxError::Kind::Picture,
                        QStringLiteral("Die Datei \"%1\" ist kein lesbares JPEG- oder PNG-Bild.").arg(path));
    picture.extension = format.toStdString();
    picture.contentType = "image/" + picture.extension;
    auto emu = [](int pixels, int dotsPerMeter) {
        const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
        return static_cast<long long>(pixels * 914400.0 / dpi + 0.5);
    };
    const QSize pixels = size.isValid() ? size : image.size();
    picture.widthEmu = emu(pixels.width(), image.dotsPerMeterX());
    picture.heightEmu = emu(pixels.height(), image.dotsPerMeterY());
    return picture;
}

pugi::xml_node Picture::insertInline(pugi::xml_node paragraph, pugi::xml_node before,
                                     const std::string &relationshipId, long long widthEmu,
                                     long long heightEmu, unsigned docPrId, const QString &name)
{
    const std::string cx = std::to_string(widthEmu);
    const std::string cy = std::to_string(heightEmu);
    const std::string title = wml::toStd(name);
    pugi::xml_node run = wml::insertRun(paragraph, before, {});
    pugi::xml_node inline_ = run.append_child("w:drawing").append_child("wp:inline");
    for (const char *distance : {"distT", "distB", "distL", "distR"})
        inline_.append_attribute(distance) = "0";
    pugi::xml_node extent = inline_.append_child("wp:extent");
    extent.append_attribute("cx") = cx.c_str();
    extent.append_attribute("cy") = cy.c_str();
    pugi::xml_node effect = inline_.append_child("wp:effectExtent");
    for (const char *side : {"l", "t", "r", "b"})
        effect.append_attribute(side) = "0";
    pugi::xml_node docPr = inline_.append_child("wp:docPr");
    docPr.append_attribute("id") = docPrId;
    docPr.append_attribute("name") = title.c_str();
    pugi::xml_node locks = inline_.append_child("wp:cNvGraphicFramePr").append_child("a:graphicFrameLocks");
    locks.append_attribute("xmlns:a") = wml::NsA;
    locks.append_attribute("noChangeAspect") = "1";
    pugi::xml_node graphic = inline_.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = wml::NsA;
    pugi::xml_node data = graphic.append_child("a:graphicData");
    data.append_attribute("uri") = wml::NsPic;
    pugi::xml_node pic = data.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = wml::NsPic;
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = "0";
    cNvPr.append_attribute("name") = title.c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = relationshipId.c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node spPr = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = "0";
    off.append_attribute("y") = "0";
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = cx.c_str();
    ext.append_attribute("cy") = cy.c_str();
    pugi::xml_node geometry = spPr.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
    return run;
}

} // namespace documents
