/*
 * Tests the byte format of a project file. encodeProject turns positional lines plus section
 * entries into Windows-1252 bytes with CRLF after every line, and reports the first character the
 * code page cannot hold instead of giving bytes. decodeProject reads back at most LineCount
 * positional lines and only then the sections. encodeBreaks and decodeBreaks keep a multi-line
 * value on one line. The last test spot-checks the line table: single codes, ascending order
 * ending at LineCount, and which lines are deferred.
 */
#include "project/projectfile.h"
#include "project/projectlines.h"

#include <gtest/gtest.h>

using namespace project;

namespace {

// Each line holds its own 1-based number, so a value shifted to the wrong place shows as a wrong
// number: numberedLines(3) gives {"1", "2", "3"}.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines;
}

} // namespace

TEST(ProjectFile, WritesWindows1252WithCrLfAfterEveryLineThenTheSections)
{
    const Encoded out =
        encodeProject({QStringLiteral("Müller"), QString(), QStringLiteral("€")},
                      {{QStringLiteral("Fotos"), QStringLiteral("Foto10Name"), QString()},
                       {QStringLiteral("Fotos"), QStringLiteral("Foto11Name"), QStringLiteral("ä")}});
    ASSERT_FALSE(out.failure);
    // ü becomes 0xFC, € 0x80 and ä 0xE4. The empty second line still gets its CRLF, the shared
    // section "Fotos" gets one header for both entries, and an empty value is written as
    // "Foto10Name=".
    EXPECT_EQ(out.bytes,
              QByteArray("M\xFCller\r\n\r\n\x80\r\n[Fotos]\r\nFoto10Name=\r\nFoto11Name=\xE4\r\n"));
}

TEST(ProjectFile, ACharacterTheCodePageLacksNamesItsPlaceAndWritesNothing)
{
    const Encoded line = encodeProject({QStringLiteral("a"), QStringLiteral("Łódź")}, {});
    ASSERT_TRUE(line.failure);
    // The failing positional line is counted from 1: "Łódź" is the second line, so 2.
    EXPECT_EQ(line.failure->line, 2);
    EXPECT_EQ(line.failure->character, QChar(u'Ł'));

    const Encoded entry = encodeProject({QStringLiteral("a")},
                                        {{QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("ok")},
                                         {QStringLiteral("S"), QStringLiteral("j"), QStringLiteral("→")}});
    ASSERT_TRUE(entry.failure);
    // A failing section entry leaves line at 0 and gives the 0-based index into the entry list,
    // here 1 for the entry holding "→".
    EXPECT_EQ(entry.failure->line, 0);
    EXPECT_EQ(entry.failure->entry, 1);
}

TEST(ProjectFile, LineBreaksInAValueKeepToOneLineAndComeBack)
{
    // CRLF, a lone LF and a lone CR all decode back as LF, so the round trip normalizes breaks
    // rather than keeping them byte for byte.
    const QString memo = QStringLiteral("erste Zeile\r\nzweite\ndritte\rvierte");
    const QString stored = encodeBreaks(memo);
    EXPECT_FALSE(stored.contains(u'\n'));
    EXPECT_FALSE(stored.contains(u'\r'));
    EXPECT_EQ(decodeBreaks(stored), QStringLiteral("erste Zeile\nzweite\ndritte\nvierte"));

    QStringList lines = numberedLines(LineCount);
    lines[16] = stored;
    const ProjectText back = decodeProject(encodeProject(lines, {}).bytes);
    ASSERT_EQ(back.lines.size(), LineCount);
    EXPECT_EQ(decodeBreaks(back.lines[16]), QStringLiteral("erste Zeile\nzweite\ndritte\nvierte"));
    EXPECT_EQ(back.lines[17], QStringLiteral("18"));
}

TEST(ProjectFile, SectionsAreReadOnlyAfterThePositionalBlock)
{
    struct Case {
        const char *name;
        int positional;                        // lines written before the sections
        QList<std::pair<int, QString>> values; // 1-based line, value
        bool withSections;
        int expectedLines;
    };
    const Case cases[] = {
        {"values that look like ini lines stay values",
         LineCount,
         {{243, QStringLiteral("[Fotos]")},
          {244, QStringLiteral("Foto10Name=x")},
          {250, QStringLiteral("[a]")}},
         true,
         LineCount},
        {"an older file with 30 lines and sections", 30, {}, true, 30},
        {"an older file with 30 lines and no sections", 30, {}, false, 30},
        {"extra lines beyond the block are no values", LineCount + 5, {}, false, LineCount},
    };
    for (const Case &c : cases) {
        QStringList lines = numberedLines(c.positional);
        for (const auto &[line, value] : c.values)
            lines[line - 1] = value;
        // Only one Fotos entry is ever written, so without sections the lookup below must give an
        // empty string.
        const std::vector<inspection::SectionEntry> sections =
            c.withSections ? std::vector<inspection::SectionEntry>{{QStringLiteral("Fotos"),
                                                                    QStringLiteral("Foto10Name"),
                                                                    QStringLiteral("0010.jpg")}}
                           : std::vector<inspection::SectionEntry>{};
        const ProjectText text = decodeProject(encodeProject(lines, sections).bytes);
        EXPECT_EQ(text.lines.size(), c.expectedLines) << c.name;
        for (const auto &[line, value] : c.values)
            EXPECT_EQ(text.lines[line - 1], value) << c.name;
        EXPECT_EQ(text.sections.value(QStringLiteral("Fotos"), QStringLiteral("Foto10Name")),
                  c.withSections ? QStringLiteral("0010.jpg") : QString())
            << c.name;
    }
}

TEST(ProjectLines, EveryLineHasOneCodeAndTheReservedLinesTheirs)
{
    EXPECT_EQ(codeOf(22), Code::P);
    EXPECT_EQ(codeOf(117), Code::P);
    EXPECT_EQ(codeOf(345), Code::L);
    EXPECT_EQ(codeOf(180), Code::S);
    EXPECT_EQ(codeOf(183), Code::F);
    EXPECT_EQ(codeOf(14), Code::C);
    EXPECT_EQ(codeOf(253), Code::B);
    EXPECT_EQ(codeOf(380), Code::G);
    int previous = 0;
    for (const LineSpec &spec : controlLines()) {
        EXPECT_GT(spec.line, previous);
        previous = spec.line;
    }
    EXPECT_EQ(previous, LineCount);
    EXPECT_TRUE(isDeferred(1));
    EXPECT_FALSE(isDeferred(24));
    EXPECT_TRUE(isDeferred(251));
    EXPECT_FALSE(isDeferred(252));
}
