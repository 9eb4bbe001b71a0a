#include "docxtest.h"

#include "documents/fill.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::Document;
using namespace docxtest;

namespace {

class FillTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString templatePath = write(QStringLiteral("vorlage.docx"),
                                 build(QStringLiteral("p [[Name]] [[ :Haken]] [[x:Aus]]\np {{Bild1}}\n"
                                                      "bookmark Weg\np Entfällt\nendbookmark Weg\np {{Anhang}}")));
    QString out = dir.filePath(QStringLiteral("aus.docx"));
    QString errors;
    QTextStream err{&errors};

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    int fill(const QString &values)
    {
        return documents::runFill({QStringLiteral("--fill"), templatePath,
                                   write(QStringLiteral("werte.txt"), values.toUtf8()), out},
                                  err);
    }
};

TEST_F(FillTest, EveryKindOfLine_IsApplied)
{
    writePng(dir.filePath(QStringLiteral("foto.png")), 20, 10);
    write(QStringLiteral("anhang.docx"), build(QStringLiteral("p Angehängt [[Innen]]")));
    const int result = fill(QStringLiteral("# Kommentar\n\n"
                                           "Name=Zeile 1\\nZeile 2 mit = Zeichen\r\n"
                                           "Haken=[x]\n"
                                           "Aus=[ ]\n"
                                           "Bild1=@foto.png\n"
                                           "Anhang=<anhang.docx\n"
                                           "Innen=auch gefüllt\n"
                                           "-Weg\n"));
    ASSERT_EQ(result, 0) << errors.toStdString();
    Document back = Document::fromTemplate(out);
    EXPECT_EQ(back.text(QStringLiteral("Name")), QStringLiteral("Zeile 1\nZeile 2 mit = Zeichen"));
    EXPECT_TRUE(back.isChecked(QStringLiteral("Haken")));
    EXPECT_FALSE(back.isChecked(QStringLiteral("Aus")));
    EXPECT_EQ(back.text(QStringLiteral("Innen")), QStringLiteral("auch gefüllt"));
    const QByteArray saved = back.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string xml = part(saved, "word/document.xml");
    EXPECT_NE(xml.find("<w:drawing>"), std::string::npos);
    EXPECT_EQ(xml.find("Entfällt"), std::string::npos);
}

TEST_F(FillTest, Errors_NameTheirLinesAndNoOutputIsWritten)
{
    const int result = fill(QStringLiteral("Name=gut\nkeinGleich\n# x\nFehlt=1\nBild1=@nicht-da.jpg\n"));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(errors.contains(u"werte.txt:2:")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"werte.txt:4: Die Vorlage")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"werte.txt:5:")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"\"Fehlt\""));
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(FillTest, WrongArguments_AreAUsageError)
{
    EXPECT_EQ(documents::runFill({QStringLiteral("nur.docx")}, err), 2);
    EXPECT_TRUE(errors.contains(u"--fill"));
}

} // namespace
