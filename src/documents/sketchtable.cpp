/*
 * Holds the table of dimensioned sketch combinations. Each row ties an 11-character component code
 * to a settings key and to the form fields of its template, with the dimension each field shows.
 * rowFor finds a row by its exact code. rectangularTank and openings read single characters of a
 * code. fieldsInOrder appends the tank and inlet/outlet fields that every row gets. Shared field
 * lists are defined once and reused, and plus adds the field Ah to them for the Aufsatz rows.
 */
#include "documents/sketchtable.h"

namespace documents::sketch {

namespace {

using M = Mass;

// fields is taken by value, so the shared list stays unchanged and each row gets its own extended
// copy.
std::vector<Field> plus(std::vector<Field> fields, std::initializer_list<Field> more)
{
    fields.insert(fields.end(), more);
    return fields;
}

// Field names belong to the template, not to a dimension: Text5 holds Kd1 in one row and Pd in
// another, and Text4 holds Hh or Ph. A field's meaning always comes from its row.
const std::vector<Field> HalsKonushalbPlatte{{"Text1", M::Dd}, {"Text2", M::Dh},  {"Text3", M::Hd},
                                             {"Text4", M::Hh}, {"Text7", M::KH},  {"Text8", M::Kd2},
                                             {"Text5", M::Pd}, {"Text100", M::Ph}};
// These shared lists come before Rows in this file, so they are initialized before Rows copies
// them.
const std::vector<Field> DeckelKonushalb{
    {"Text1", M::Dd}, {"Text2", M::Dh}, {"Text5", M::Kd1}, {"Text7", M::KH}, {"Text8", M::Kd2}};
const std::vector<Field> KonushalbPlatte{{"Text1", M::Dd},  {"Text2", M::Dh}, {"Text7", M::KH},
                                         {"Text8", M::Kd2}, {"Text5", M::Pd}, {"Text4", M::Ph}};
const std::vector<Field> HalsKonushalb{{"Text1", M::Dd}, {"Text2", M::Dh},  {"Text3", M::Hd},
                                       {"Text4", M::Hh}, {"Text5", M::Kd1}, {"Text7", M::KH},
                                       {"Text8", M::Kd2}};
// Text25 onward repeat a dimension already listed; by the header's rule the second listing belongs
// to the second opening.
const std::vector<Field> ZweiDeckelDeckenplatte{{"Text1", M::Dd},  {"Text25", M::Dd}, {"Text2", M::Dh},
                                                {"Text26", M::Dh}, {"Text5", M::Pd},  {"Text28", M::Pd},
                                                {"Text6", M::Ph},  {"Text27", M::Ph}};
const std::vector<Field> ZweiHalsDeckenplatte{{"Text1", M::Dd},  {"Text25", M::Dd}, {"Text2", M::Dh},
                                              {"Text26", M::Dh}, {"Text3", M::Hd},  {"Text27", M::Hd},
                                              {"Text4", M::Hh},  {"Text28", M::Hh}, {"Text5", M::Pd},
                                              {"Text29", M::Pd}, {"Text6", M::Ph},  {"Text30", M::Ph}};
const std::vector<Field> HalsMonolithR{{"Text1", M::Dd}, {"Text2", M::Dh}, {"Text3", M::Hd},
                                       {"Text4", M::Hh}, {"Text5", M::Pd}, {"Text6", M::Ph}};
const std::vector<Field> DeckelMonolithR{
    {"Text1", M::Dd}, {"Text2", M::Dh}, {"Text5", M::Pd}, {"Text6", M::Ph}};
const std::vector<Field> PlatteMonolithR{{"Text1", M::Dd}, {"Text2", M::Dh}};

const Field Ah{"Text20", M::Ah};

// More than 40 rows do not compile, and the count also appears in the header's declaration of
// rows(). In 00101010110 the zero-based character 8 is 1, so rectangularTank holds, and character
// 9 gives openings 1. In 00000000020 they give not rectangular and 2 openings.
const std::array<Row, 40> Rows{{
    {"11000000010",
     "HalsKonus",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text3", M::Hd},
      {"Text4", M::Hh},
      {"Text5", M::Kd1},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2}}},
    {"10100000010",
     "HalsPlatte",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text3", M::Hd},
      {"Text4", M::Hh},
      {"Text5", M::Pd},
      {"Text6", M::Ph}}},
    {"00000000010", "Deckel", {{"Text1", M::Dd}, {"Text2", M::Dh}}},
    {"01000000010",
     "DeckelKonus",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text5", M::Kd1},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2}}},
    {"00100000010", "DeckelPlatte", {{"Text1", M::Dd}, {"Text2", M::Dh}, {"Text5", M::Pd}, {"Text6", M::Ph}}},
    {"01100000010",
     "KonusPlatte",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2},
      {"Text5", M::Pd},
      {"Text4", M::Ph}}},
    {"11100000010",
     "HalsKonusPlatte",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text3", M::Hd},
      {"Text4", M::Hh},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2},
      {"Text5", M::Pd},
      {"Text100", M::Ph}}},
    {"00010000010", "DeckelAufsatz", {{"Text1", M::Dd}, {"Text2", M::Dh}, Ah}},
    {"00110000010",
     "DeckelPlatteAufsatz",
     {{"Text1", M::Dd}, {"Text2", M::Dh}, {"Text5", M::Pd}, {"Text6", M::Ph}, Ah}},
    {"11110000010",
     "HalsKonusPlatteAufsatz",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text3", M::Hd},
      {"Text4", M::Hh},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2},
      {"Text5", M::Pd},
      {"Text100", M::Ph},
      Ah}},
    {"01010000010",
     "DeckelKonusAufsatz",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text5", M::Kd1},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2},
      Ah}},
    {"01110000010",
     "KonusPlatteAufsatz",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2},
      {"Text5", M::Pd},
      {"Text4", M::Ph},
      Ah}},
    {"10110000010",
     "HalsPlatteAufsatz",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text3", M::Hd},
      {"Text4", M::Hh},
      {"Text5", M::Pd},
      {"Text6", M::Ph},
      Ah}},
    {"11010000010",
     "HalsKonusAufsatz",
     {{"Text1", M::Dd},
      {"Text2", M::Dh},
      {"Text3", M::Hd},
      {"Text4", M::Hh},
      {"Text5", M::Kd1},
      {"Text6", M::Kls},
      {"Text7", M::KH},
      {"Text8", M::Kd2},
      Ah}},
    {"00000000020", "2Deckel", {{"Text1", M::Dd}, {"Text25", M::Dd}, {"Text2", M::Dh}, {"Text26", M::Dh}}},
    {"00010000020",
     "2DeckelAufsatz",
     {{"Text1", M::Dd}, {"Text25", M::Dd}, {"Text2", M::Dh}, {"Text26", M::Dh}, Ah}},
    {"00100000020", "2DeckelDeckenplatte", ZweiDeckelDeckenplatte},
    {"00110000020", "2DeckelDeckenplatteAufsatz", plus(ZweiDeckelDeckenplatte, {Ah})},
    {"10100000020", "2HalsDeckenplatte", ZweiHalsDeckenplatte},
    {"10110000020", "2HalsDeckenplatteAufsatz", plus(ZweiHalsDeckenplatte, {Ah})},
    {"10100000130", "3HalsMonolithR", HalsMonolithR},
    {"10100000120", "2HalsMonolithR", HalsMonolithR},
    {"10100000110", "1HalsMonolithR", HalsMonolithR},
    {"00100000130", "3DeckelMonolithR", DeckelMonolithR},
    {"00100000120", "2DeckelMonolithR", DeckelMonolithR},
    {"00100000110", "1DeckelMonolithR", DeckelMonolithR},
    {"00000000130", "3PlatteMonolithR", PlatteMonolithR},
    {"00000000120", "2PlatteMonolithR", PlatteMonolithR},
    {"00000000110", "1PlatteMonolithR", PlatteMonolithR},
    {"00001000110", "DeckelRMonolithR", {{"Text1", M::Dl}, {"Text2", M::Db}, {"Text3", M::Dh}}},
    {"00101010110",
     "DeckelRPlatteRMonolithR",
     {{"Text4", M::Dl},
      {"Text5", M::Db},
      {"Text6", M::Dh},
      {"Text1", M::Pl},
      {"Text2", M::Pb},
      {"Text3", M::Ph}}},
    {"10101110110",
     "DeckelRHalsRPlatteRMonolithR",
     {{"Text4", M::Dl},
      {"Text5", M::Db},
      {"Text6", M::Dh},
      {"Text7", M::Hl},
      {"Text8", M::Hb},
      {"Text16", M::Hh},
      {"Text1", M::Pl},
      {"Text2", M::Pb},
      {"Text3", M::Ph}}},
    {"11100000011", "HalsKonushalbPlatte", HalsKonushalbPlatte},
    {"11110000011", "HalsKonushalbPlatteAufsatz", plus(HalsKonushalbPlatte, {Ah})},
    {"01000000011", "DeckelKonushalb", DeckelKonushalb},
    {"01010000011", "DeckelKonushalbAufsatz", plus(DeckelKonushalb, {Ah})},
    {"01100000011", "KonushalbPlatte", KonushalbPlatte},
    {"01110000011", "KonushalbPlatteAufsatz", plus(KonushalbPlatte, {Ah})},
    {"11000000011", "HalsKonushalb", HalsKonushalb},
    {"11010000011", "HalsKonushalbAufsatz", plus(HalsKonushalb, {Ah})},
}};

} // namespace

const std::array<Row, 40> &rows()
{
    return Rows;
}

// A linear search over all 40 rows comparing the whole code. A code that differs in length or in
// any character gives null. When two rows share a code, the earlier one wins.
const Row *rowFor(const QString &code)
{
    for (const Row &row : Rows) {
        if (code == QLatin1String(row.code))
            return &row;
    }
    return nullptr;
}

bool rectangularTank(const QString &code)
{
    // A code of 8 characters or fewer counts as not rectangular.
    return code.size() > 8 && code[8] == u'1';
}

int openings(const QString &code)
{
    // The zero-based character 9 read as a digit, so '2' gives 2. A code of 9 characters or fewer
    // gives 0, and a non-digit gives -1 from QChar::digitValue.
    return code.size() > 9 ? code[9].digitValue() : 0;
}

// For Deckel (00000000010, round) the result is Text1, Text2, Text9 EDN, Text10 Th, Text11 ADN,
// Text12 Td, Text13 Ei, Text14 Ai. A rectangular row gets Text12 as Tb and Text15 as Tl instead of
// Td.
std::vector<Field> fieldsInOrder(const Row &row)
{
    std::vector<Field> fields = row.fields;
    const bool rectangular = rectangularTank(QLatin1String(row.code));
    fields.insert(fields.end(), {{"Text9", M::EDN}, {"Text10", M::Th}, {"Text11", M::ADN}});
    if (rectangular)
        fields.insert(fields.end(), {{"Text12", M::Tb}, {"Text15", M::Tl}});
    else
        fields.push_back({"Text12", M::Td});
    fields.insert(fields.end(), {{"Text13", M::Ei}, {"Text14", M::Ai}});
    return fields;
}

} // namespace documents::sketch
