/*
 * Draws a schematic section of a tank with one or more shafts as anchored DrawingML shapes in a
 * single WordprocessingML paragraph. appendSketch creates a paragraph whose exact line height
 * reserves the drawing's space, wraps it in a Canvas and runs a Drawing for one sketch row.
 * Drawing decodes the row's code into the parts that exist, stacks their heights and computes each
 * shaft's widths. It then paints concrete and iron, the pipes, and dimension lines whose texts are
 * [[Field]] references chosen by Labels. Coordinates are millimetres from the column's left edge
 * and the paragraph top, converted to EMU per shape.
 */
#include "sketchdrawing.h"

#include "documents/wordml.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace templategen {

namespace {

using documents::sketch::Mass;
namespace wml = documents::wml;

constexpr const char *NsWps = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
// DrawingML measures in EMU, 36000 per millimetre, so 0.5 mm becomes 18000.
constexpr double EmuPerMm = 36000;
constexpr double DrawingHeight = 172; // mm reserved for the drawing

// Fixed proportions of the section, in millimetres on the page.
constexpr double X0 = 40; // inner faces of the tank walls
// The inner width between the walls is 80 mm; shaft centres are placed as fractions of this span.
constexpr double X1 = 120;
constexpr double Wall = 3;
constexpr double Top = 16; // top of the shaft cover
// Heights in millimetres, stacked downward from Top by levels(); absent parts take no room.
constexpr double CoverH = 8, NeckH = 15, ConeH = 26, PlateH = 7, CeilingH = 5, SectionH = 15, TankH = 60;
// The chains lie 8 mm outside the left wall's outer face (29 mm) and 35 mm outside the right
// wall's (158 mm).
constexpr double LeftChain = X0 - Wall - 8;   // heights of the first opening
constexpr double RightChain = X1 + Wall + 35; // top section, tank and the second opening
// Every text box is BoxH high; BoxW is the width used for chain and inner dimension texts.
constexpr double BoxW = 16, BoxH = 4.5;

constexpr const char *Concrete = "D9D9D9";
constexpr const char *Iron = "8C8C8C";
constexpr const char *Ink = "000000";
constexpr const char *Water = "2E75B6";

struct Pt {
    double x;
    double y;
};

long long emu(double mm)
{
    // Rounds to the nearest whole EMU, e.g. 0.3 mm gives 10800.
    return std::llround(mm * EmuPerMm);
}

std::string num(long long value)
{
    return std::to_string(value);
}

// Anchored shapes on one paragraph, positioned from the text column and the paragraph top.
class Canvas {
public:
    Canvas(pugi::xml_node paragraph, unsigned &nextId, const InlineWriter &write)
        : m_paragraph(paragraph)
        , m_nextId(nextId)
        , m_write(write)
    {}

    void polygon(const std::vector<Pt> &points, const char *fill)
    {
        // The points must not be empty. The shape's box is their bounding box, and the path stores
        // each point relative to the box's top-left, so the path's w and h equal the box size in
        // EMU.
        double left = points[0].x, top = points[0].y, right = left, bottom = top;
        for (const Pt &p : points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        pugi::xml_node spPr = shape(left, top, right - left, bottom - top, false);
        pugi::xml_node geometry = spPr.append_child("a:custGeom");
        for (const char *list : {"a:avLst", "a:gdLst", "a:ahLst", "a:cxnLst"})
            geometry.append_child(list);
        pugi::xml_node rect = geometry.append_child("a:rect");
        for (const char *side : {"l", "t", "r", "b"})
            rect.append_attribute(side) = "0";
        pugi::xml_node path = geometry.append_child("a:pathLst").append_child("a:path");
        path.append_attribute("w") = num(emu(right - left)).c_str();
        path.append_attribute("h") = num(emu(bottom - top)).c_str();
        for (std::size_t i = 0; i < points.size(); ++i) {
            pugi::xml_node pt = path.append_child(i == 0 ? "a:moveTo" : "a:lnTo").append_child("a:pt");
            pt.append_attribute("x") = num(emu(points[i].x - left)).c_str();
            pt.append_attribute("y") = num(emu(points[i].y - top)).c_str();
        }
        // Closing the path turns the outline into a fillable area.
        path.append_child("a:close");
        solidFill(spPr, fill);
        outline(spPr, 9525, Ink, false, false);
        finishShape(spPr);
    }

    void rect(double left, double top, double right, double bottom, const char *fill)
    {
        // The four corners are given clockwise from the top left.
        polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill);
    }

    // An open path in a box of at least a millimetre, so that no importer has to guess the
    // direction of a line without width or height.
    void line(Pt a, Pt b, double widthPt = 0.5, const char *colour = Ink, bool arrows = false,
              bool dashed = false)
    {
        // Half a millimetre of margin on every side. E.g. a horizontal line from (10,20) to
        // (30,20) gets a 21 × 1 mm box at (9.5,19.5), and its points lie at (0.5,0.5) and
        // (20.5,0.5) within it.
        const double left = std::min(a.x, b.x) - 0.5, top = std::min(a.y, b.y) - 0.5;
        const double width = std::fabs(b.x - a.x) + 1, height = std::fabs(b.y - a.y) + 1;
        pugi::xml_node spPr = shape(left, top, width, height, false);
        pugi::xml_node geometry = spPr.append_child("a:custGeom");
        for (const char *list : {"a:avLst", "a:gdLst", "a:ahLst", "a:cxnLst"})
            geometry.append_child(list);
        pugi::xml_node rect = geometry.append_child("a:rect");
        for (const char *side : {"l", "t", "r", "b"})
            rect.append_attribute(side) = "0";
        pugi::xml_node path = geometry.append_child("a:pathLst").append_child("a:path");
        path.append_attribute("w") = num(emu(width)).c_str();
        path.append_attribute("h") = num(emu(height)).c_str();
        // Together with the noFill below, this makes only the stroke visible.
        path.append_attribute("fill") = "none";
        for (const auto &[kind, p] : {std::pair{"a:moveTo", a}, std::pair{"a:lnTo", b}}) {
            pugi::xml_node pt = path.append_child(kind).append_child("a:pt");
            pt.append_attribute("x") = num(emu(p.x - left)).c_str();
            pt.append_attribute("y") = num(emu(p.y - top)).c_str();
        }
        spPr.append_child("a:noFill");
        // Points convert to EMU at 12700 per point, e.g. 0.5 pt gives 6350, the same unit as
        // polygon's fixed outline width.
        outline(spPr, std::lround(widthPt * 12700), colour, arrows, dashed);
        finishShape(spPr);
    }

    // A borderless text box; `markup` may hold [[Field]] references.
    void text(double left, double top, double width, const QString &markup, const char *align = "center")
    {
        // The height is always BoxH. The text is centred vertically with zero insets, so only the
        // width and the alignment vary.
        pugi::xml_node spPr = shape(left, top, width, BoxH, true);
        spPr.append_child("a:prstGeom").append_attribute("prst") = "rect";
        spPr.child("a:prstGeom").append_child("a:avLst");
        spPr.append_child("a:noFill");
        spPr.append_child("a:ln").append_child("a:noFill");
        // shape() returned the spPr inside wps:wsp; the text box and its bodyPr belong to that
        // wsp, after spPr.
        pugi::xml_node shapeNode = spPr.parent();
        pugi::xml_node content = shapeNode.append_child("wps:txbx").append_child("w:txbxContent");
        pugi::xml_node p = content.append_child("w:p");
        pugi::xml_node pPr = p.append_child("w:pPr");
        pPr.append_child("w:pStyle").append_attribute("w:val") = "Mass";
        pPr.append_child("w:jc").append_attribute("w:val") = align;
        // The InlineWriter fills the runs of the box's paragraph from markup.
        m_write(p, markup);
        pugi::xml_node body = shapeNode.append_child("wps:bodyPr");
        body.append_attribute("rot") = "0";
        body.append_attribute("vert") = "horz";
        body.append_attribute("wrap") = "square";
        for (const char *inset : {"lIns", "tIns", "rIns", "bIns"})
            body.append_attribute(inset) = "0";
        body.append_attribute("anchor") = "ctr";
        body.append_child("a:noAutofit");
    }

private:
    // The anchor with its position and size; returns the shape's wps:spPr.
    pugi::xml_node shape(double left, double top, double width, double height, bool textBox)
    {
        // Each shape takes one id from the shared counter. The id goes into docPr and, on a fixed
        // base, into relativeHeight, so shapes created later stack above earlier ones.
        const unsigned id = m_nextId++;
        pugi::xml_node anchor =
            m_paragraph.append_child("w:r").append_child("w:drawing").append_child("wp:anchor");
        for (const char *distance : {"distT", "distB", "distL", "distR"})
            anchor.append_attribute(distance) = "0";
        anchor.append_attribute("simplePos") = "0";
        anchor.append_attribute("relativeHeight") = num(251658240 + id).c_str();
        anchor.append_attribute("behindDoc") = "0";
        anchor.append_attribute("locked") = "1";
        anchor.append_attribute("layoutInCell") = "1";
        anchor.append_attribute("allowOverlap") = "1";
        pugi::xml_node simple = anchor.append_child("wp:simplePos");
        simple.append_attribute("x") = "0";
        simple.append_attribute("y") = "0";
        for (const auto &[axis, from, offset] :
             {std::tuple{"wp:positionH", "column", left}, std::tuple{"wp:positionV", "paragraph", top}}) {
            pugi::xml_node position = anchor.append_child(axis);
            position.append_attribute("relativeFrom") = from;
            position.append_child("wp:posOffset").text() = num(emu(offset)).c_str();
        }
        pugi::xml_node extent = anchor.append_child("wp:extent");
        extent.append_attribute("cx") = num(emu(width)).c_str();
        extent.append_attribute("cy") = num(emu(height)).c_str();
        pugi::xml_node effect = anchor.append_child("wp:effectExtent");
        for (const char *side : {"l", "t", "r", "b"})
            effect.append_attribute(side) = "0";
        anchor.append_child("wp:wrapNone");
        pugi::xml_node docPr = anchor.append_child("wp:docPr");
        docPr.append_attribute("id") = id;
        docPr.append_attribute("name") = ("Skizze " + std::to_string(id)).c_str();
        anchor.append_child("wp:cNvGraphicFramePr");
        pugi::xml_node graphic = anchor.append_child("a:graphic");
        graphic.append_attribute("xmlns:a") = wml::NsA;
        pugi::xml_node data = graphic.append_child("a:graphicData");
        data.append_attribute("uri") = NsWps;
        pugi::xml_node wsp = data.append_child("wps:wsp");
        pugi::xml_node cNvSpPr = wsp.append_child("wps:cNvSpPr");
        if (textBox)
            cNvSpPr.append_attribute("txBox") = "1";
        pugi::xml_node spPr = wsp.append_child("wps:spPr");
        // The offset inside the shape stays zero because the anchor's posOffset places it; ext
        // repeats the anchor's extent.
        pugi::xml_node xfrm = spPr.append_child("a:xfrm");
        pugi::xml_node off = xfrm.append_child("a:off");
        off.append_attribute("x") = "0";
        off.append_attribute("y") = "0";
        pugi::xml_node ext = xfrm.append_child("a:ext");
        ext.append_attribute("cx") = num(emu(width)).c_str();
        ext.append_attribute("cy") = num(emu(height)).c_str();
        return spPr;
    }

    static void solidFill(pugi::xml_node parent, const char *colour)
    {
        parent.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = colour;
    }

    static void outline(pugi::xml_node spPr, long width, const char *colour, bool arrows, bool dashed)
    {
        pugi::xml_node ln = spPr.append_child("a:ln");
        ln.append_attribute("w") = width;
        solidFill(ln, colour);
        if (dashed)
            ln.append_child("a:prstDash").append_attribute("val") = "dash";
        if (arrows) {
            for (const char *end : {"a:headEnd", "a:tailEnd"}) {
                pugi::xml_node e = ln.append_child(end);
                e.append_attribute("type") = "triangle";
                e.append_attribute("w") = "sm";
                e.append_attribute("len") = "sm";
            }
        }
    }

    // Gives a shape its wps:bodyPr after spPr; text() writes its own bodyPr instead of calling
    // this.
    static void finishShape(pugi::xml_node spPr) { spPr.parent().append_child("wps:bodyPr"); }

    pugi::xml_node m_paragraph;
    unsigned &m_nextId;
    const InlineWriter &m_write;
};

// Which field of the row carries a quantity at an opening (the second listing of a
// quantity belongs to the second opening).
class Labels {
public:
    explicit Labels(const documents::sketch::Row &row)
    {
        // Fields arrive in fieldsInOrder order. The first field for a quantity maps to opening 1
        // and the next one for the same quantity to opening 2, e.g. two Dh fields become (Dh,1)
        // and (Dh,2).
        for (const documents::sketch::Field &field : documents::sketch::fieldsInOrder(row)) {
            int opening = 1;
            while (m_fields.count({field.mass, opening}))
                ++opening;
            m_fields[{field.mass, opening}] = QString::fromLatin1(field.name);
        }
    }

    QString field(Mass mass, int opening = 1) const
    {
        const auto it = m_fields.find({mass, opening});
        // Returns an empty string when the row has no such field, and callers then draw nothing
        // for it.
        return it == m_fields.end() ? QString() : QStringLiteral("[[%1]]").arg(it->second);
    }

    // A diameter, or length × width of a rectangular part.
    QString across(Mass round, Mass length, Mass width, int opening = 1) const
    {
        // A diameter field wins. A rectangle needs both its length and width fields; otherwise the
        // result is empty.
        if (!field(round, opening).isEmpty())
            return QStringLiteral("Ø ") + field(round, opening);
        if (!field(length, opening).isEmpty() && !field(width, opening).isEmpty())
            return field(length, opening) + QStringLiteral(" × ") + field(width, opening);
        return {};
    }

private:
    std::map<std::pair<Mass, int>, QString> m_fields;
};

struct Span {
    double top = 0;
    double bottom = 0;
};

// A shaft above the tank: clear widths at the top and bottom of each part.
struct Shaft {
    double centre = 0; // of cover and neck
    double width = 0;  // clear width of cover and neck
    double coneTopLeft = 0, coneTopRight = 0, coneBottomLeft = 0, coneBottomRight = 0;
    double holeLeft = 0, holeRight = 0; // opening in the slab below
};

class Drawing {
public:
    Drawing(Canvas &canvas, const documents::sketch::Row &row)
        : c(canvas)
        , labels(row)
    {
        const QString code = QString::fromLatin1(row.code);
        // Characters 0 to 3 of the code switch on the neck, cone, plate and upper section, and
        // character 10 the half cone, so the code needs at least 11 characters. openings is raised
        // to at least 1.
        hasNeck = code[0] == u'1';
        hasCone = code[1] == u'1';
        hasPlate = code[2] == u'1';
        hasSection = code[3] == u'1';
        halfCone = code[10] == u'1';
        openings = std::max(1, documents::sketch::openings(code));
    }

    void draw()
    {
        // The order matters. levels sets the spans that shaft() and body() read, and the shafts
        // must exist before body cuts the slab holes. Walls and pipes come before the dimensions,
        // so the dimension shapes get higher ids and lie on top.
        levels();
        for (int i = 0; i < openings; ++i)
            shafts.push_back(shaft(i));
        body();
        for (const Shaft &s : shafts)
            shaftWalls(s);
        pipes();
        // Only the first two openings get dimensions: opening 1 on the left chain and opening 2 on
        // the right.
        for (int i = 0; i < std::min(openings, 2); ++i)
            shaftDimensions(shafts[std::size_t(i)], i + 1);
        tankDimensions();
    }

private:
    void levels()
    {
        double y = Top;
        // next returns a span starting at y and moves y past it. With every part present: cover
        // 16–24, neck 24–39, cone 39–65, plate 65–72, section 72–87, tank 87–147.
        const auto next = [&y](double height) { return Span{y, y += height}; };
        cover = next(CoverH);
        if (hasNeck)
            neck = next(NeckH);
        if (hasCone)
            cone = next(ConeH);
        // A slab is a plate when one exists, or a ceiling when there is no cone; a cone without a
        // plate rests on the next part directly.
        if (hasPlate || !hasCone)
            slab = next(hasPlate ? PlateH : CeilingH);
        if (hasSection)
            section = next(SectionH);
        tank = next(TankH);
    }

    Shaft shaft(int index) const
    {
        static const double scale[] = {1.0, 0.8, 0.6};
        // scale has three entries, so openings must be 1 to 3 here; shafts shrink to 80% and 60%
        // for two and three.
        const double s = scale[openings - 1];
        // Two openings sit at 27% and 73% of the inner width (61.6 and 98.4 mm). Otherwise the
        // width is divided evenly, e.g. three openings at 1/6, 3/6 and 5/6 give 53.3, 80 and 106.7
        // mm.
        const double centre = X0 + (X1 - X0) * (openings == 2 ? (index == 0 ? 0.27 : 0.73)
                                                              : (2 * index + 1.0) / (2 * openings));
        Shaft sh;
        sh.width = 26 * s;
        sh.centre = centre;
        if (hasCone) {
            // With a plate, the cone's foot is 50 mm scaled and centred on the shaft; without one,
            // it spans the whole inner width around the tank's centre.
            const double bottom = hasPlate ? 50 * s : X1 - X0;
            const double bottomCentre = hasPlate ? centre : (X0 + X1) / 2;
            sh.coneBottomLeft = bottomCentre - bottom / 2;
            sh.coneBottomRight = bottomCentre + bottom / 2;
            // The half cone keeps one wall plumb; the shaft above stands over that wall.
            sh.coneTopLeft = halfCone ? sh.coneBottomLeft : bottomCentre - sh.width / 2;
            sh.coneTopRight = sh.coneTopLeft + sh.width;
            // Cover and neck move onto the cone top. E.g. a half cone without a plate and one
            // opening: foot 40–120, top 40–66, centre 53.
            sh.centre = sh.coneTopLeft + sh.width / 2;
            // The hole in the slab equals the cone's foot.
            sh.holeLeft = sh.coneBottomLeft;
            sh.holeRight = sh.coneBottomRight;
        } else {
            sh.holeLeft = centre - sh.width / 2;
            sh.holeRight = centre + sh.width / 2;
        }
        return sh;
    }

    void body()
    {
        // The slab is cut into pieces between successive holes, taking the shafts in the
        // left-to-right order in which shaft() places them.
        if (slab.bottom > slab.top) {
            double left = X0 - Wall;
            for (const Shaft &s : shafts) {
                c.rect(left, slab.top, s.holeLeft, slab.bottom, Concrete);
                left = s.holeRight;
            }
            c.rect(left, slab.top, X1 + Wall, slab.bottom, Concrete);
        }
        // An absent section has an empty Span and is skipped.
        for (const Span &walls : {section, tank}) {
            if (walls.bottom <= walls.top)
                continue;
            c.rect(X0 - Wall, walls.top, X0, walls.bottom, Concrete);
            c.rect(X1, walls.top, X1 + Wall, walls.bottom, Concrete);
        }
        // The floor slab runs under both walls and is Wall thick.
        c.rect(X0 - Wall, tank.bottom, X1 + Wall, tank.bottom + Wall, Concrete);
        // The dashed water line lies at the outlet invert.
        c.line({X0, outletInvert()}, {X1, outletInvert()}, 0.75, Water, false, true);
    }

    void shaftWalls(const Shaft &s)
    {
        // l and r are the inner faces of cover and neck; the walls are drawn outside them.
        const double l = s.centre - s.width / 2, r = s.centre + s.width / 2;
        for (const auto &[part, fill] : {std::pair{cover, Iron}, std::pair{neck, Concrete}}) {
            if (part.bottom <= part.top)
                continue;
            c.rect(l - Wall, part.top, l, part.bottom, fill);
            c.rect(r, part.top, r + Wall, part.bottom, fill);
        }
        // The lid is drawn after the walls, as a 1.6 mm iron strip across the full cover top.
        c.rect(l - Wall, cover.top, r + Wall, cover.top + 1.6, Iron); // the lid
        if (hasCone) {
            // Each cone wall is a quadrilateral one Wall wide horizontally, outside the inner
            // slope.
            c.polygon({{s.coneTopLeft - Wall, cone.top},
                       {s.coneTopLeft, cone.top},
                       {s.coneBottomLeft, cone.bottom},
                       {s.coneBottomLeft - Wall, cone.bottom}},
                      Concrete);
            c.polygon({{s.coneTopRight, cone.top},
                       {s.coneTopRight + Wall, cone.top},
                       {s.coneBottomRight + Wall, cone.bottom},
                       {s.coneBottomRight, cone.bottom}},
                      Concrete);
        }
    }

    // The inverts are measured up from the tank floor, with y growing downward, so the outlet lies
    // 4 mm lower than the inlet.
    double inletInvert() const { return tank.bottom - 37; }
    double outletInvert() const { return tank.bottom - 33; }

    void pipes()
    {
        const double bore = 6;
        // The pipes are white rectangles bore high with their bottom edge on the invert, reaching
        // 14 mm outside the wall; they are drawn after the walls, so they cover them.
        c.rect(X0 - Wall - 14, inletInvert() - bore, X0, inletInvert(), "FFFFFF");
        c.rect(X1, outletInvert() - bore, X1 + Wall + 14, outletInvert(), "FFFFFF");
        c.text(X0 - Wall - 30, inletInvert() - bore - BoxH - 0.5, 34,
               QStringLiteral("Zulauf DN ") + labels.field(Mass::EDN), "left");
        c.text(X1 + Wall + 1, outletInvert() - bore - BoxH - 0.5, 34,
               QStringLiteral("Ablauf DN ") + labels.field(Mass::ADN), "left");
    }

    // A vertical dimension in a chain column, with extension lines from the part's edge.
    void height(double column, double edge, Span span, const QString &text)
    {
        height(column, edge, edge, span, text);
    }

    void height(double column, double edgeTop, double edgeBottom, Span span, const QString &text)
    {
        if (text.isEmpty() || span.bottom <= span.top)
            return;
        // toward is −1 when the column lies left of the edge. The extension lines run from 1 mm
        // outside the edge to 2 mm past the column, and the text sits on that outer side.
        const double toward = column < edgeTop ? -1 : 1;
        for (const auto &[y, edge] : {std::pair{span.top, edgeTop}, std::pair{span.bottom, edgeBottom}})
            c.line({edge + toward * 1, y}, {column + toward * 2, y}, 0.35);
        c.line({column, span.top}, {column, span.bottom}, 0.5, Ink, true);
        const double mid = (span.top + span.bottom) / 2 - BoxH / 2;
        if (toward < 0)
            c.text(column - 2 - BoxW, mid, BoxW, text, "right");
        else
            c.text(column + 2, mid, BoxW, text, "left");
    }

    // A horizontal dimension between two faces at height y, its text above or below.
    void across(double left, double right, double y, const QString &text, bool textAbove)
    {
        if (text.isEmpty())
            return;
        c.line({left, y}, {right, y}, 0.5, Ink, true);
        // The text box is at least 26 mm wide and centred, so short dimensions still fit their
        // text.
        const double width = std::max(right - left, 26.0);
        c.text((left + right) / 2 - width / 2, textAbove ? y - BoxH - 0.4 : y + 0.4, width, text);
    }

    void shaftDimensions(const Shaft &s, int opening)
    {
        const bool first = opening == 1;
        const double l = s.centre - s.width / 2, r = s.centre + s.width / 2;
        const double column = first ? LeftChain : RightChain;
        // edge is the outer face of the shaft wall on that chain's side.
        const double edge = first ? l - Wall : r + Wall;

        // The cover width is dimensioned 4 mm above the cover, with extension lines from the inner
        // faces drawn only when there is a text.
        const double coverLine = cover.top - 4;
        const QString coverText = labels.across(Mass::Dd, Mass::Dl, Mass::Db, opening);
        if (!coverText.isEmpty()) {
            c.line({l, cover.top - 0.5}, {l, coverLine - 1.5}, 0.35);
            c.line({r, cover.top - 0.5}, {r, coverLine - 1.5}, 0.35);
        }
        across(l, r, coverLine, coverText, true);
        height(column, edge, cover, labels.field(Mass::Dh, opening));

        across(l, r, neck.top + 9.5, labels.across(Mass::Hd, Mass::Hl, Mass::Hb, opening), true);
        height(column, edge, neck, labels.field(Mass::Hh, opening));

        if (hasCone) {
            // The top diameter sits 3.5 mm inside the cone with its text below; the foot diameter
            // sits 3.5 mm above the foot with its text above.
            across(s.coneTopLeft, s.coneTopRight, cone.top + 3.5, diameter(labels.field(Mass::Kd1, opening)),
                   false);
            across(s.coneBottomLeft, s.coneBottomRight, cone.bottom - 3.5,
                   diameter(labels.field(Mass::Kd2, opening)), true);
            // The extension lines start at the top and bottom corners of the sloping outer face.
            height(column, first ? s.coneTopLeft - Wall : s.coneTopRight + Wall,
                   first ? s.coneBottomLeft - Wall : s.coneBottomRight + Wall, cone,
                   labels.field(Mass::KH, opening));
            slant(s, labels.field(Mass::Kls, opening));
        }
        // Only a plate gets dimensions; a ceiling slab gets none.
        if (slab.bottom > slab.top && hasPlate) {
            const double y = slab.bottom + 4;
            const QString text = labels.across(Mass::Pd, Mass::Pl, Mass::Pb, opening);
            if (!text.isEmpty()) {
                c.line({s.holeLeft, slab.bottom + 0.5}, {s.holeLeft, y + 1.5}, 0.35);
                c.line({s.holeRight, slab.bottom + 0.5}, {s.holeRight, y + 1.5}, 0.35);
            }
            across(s.holeLeft, s.holeRight, y, text, false);
            // The plate height's extension lines start from the tank wall's outer face.
            height(column, first ? X0 - Wall : X1 + Wall, slab, labels.field(Mass::Ph, opening));
        }
    }

    static QString diameter(const QString &field)
    {
        return field.isEmpty() ? QString() : QStringLiteral("Ø ") + field;
    }

    // The slant length along the outer face of the cone's right wall.
    void slant(const Shaft &s, const QString &text)
    {
        if (text.isEmpty())
            return;
        // a and b are the top and bottom corners of the right cone wall's outer face.
        const Pt a{s.coneTopRight + Wall, cone.top}, b{s.coneBottomRight + Wall, cone.bottom};
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        // E.g. one opening with a plate: a.x = 96, b.x = 108, dx = 12, dy = 26, length ≈ 28.6,
        // normal ≈ (0.91, −0.42). The line is offset 4 mm along it and the label 9 mm.
        const Pt normal{dy / length, -dx / length}; // pointing away from the cone
        c.line({a.x + normal.x * 4, a.y + normal.y * 4}, {b.x + normal.x * 4, b.y + normal.y * 4}, 0.5, Ink,
               true);
        const Pt label{(a.x + b.x) / 2 + normal.x * 9, (a.y + b.y) / 2 + normal.y * 9};
        c.text(label.x - 3, label.y - BoxH / 2, BoxW, text, "left");
    }

    void tankDimensions()
    {
        // Section and tank heights share the right chain and are measured from the right wall's
        // outer face.
        height(RightChain, X1 + Wall, section, labels.field(Mass::Ah));
        height(RightChain, X1 + Wall, tank, labels.field(Mass::Th));

        const double inner = tank.bottom;
        // The invert heights run from each invert down to the floor, drawn inside the tank 6 mm
        // from the walls.
        const Span inlet{inletInvert(), inner}, outlet{outletInvert(), inner};
        c.line({X0 + 6, inlet.top}, {X0 + 6, inlet.bottom}, 0.5, Ink, true);
        c.text(X0 + 8, (inlet.top + inlet.bottom) / 2 - BoxH / 2, BoxW, labels.field(Mass::Ei), "left");
        c.line({X1 - 6, outlet.top}, {X1 - 6, outlet.bottom}, 0.5, Ink, true);
        c.text(X1 - 8 - BoxW, (outlet.top + outlet.bottom) / 2 - BoxH / 2, BoxW, labels.field(Mass::Ai),
               "right");

        // The tank width is dimensioned 7 mm below the floor slab's underside.
        const double y = tank.bottom + Wall + 7;
        c.line({X0, tank.bottom + Wall + 1}, {X0, y + 1.5}, 0.35);
        c.line({X1, tank.bottom + Wall + 1}, {X1, y + 1.5}, 0.35);
        across(X0, X1, y, labels.across(Mass::Td, Mass::Tl, Mass::Tb), false);
    }

    Canvas &c;
    Labels labels;
    bool hasNeck = false, hasCone = false, hasPlate = false, hasSection = false, halfCone = false;
    int openings = 1;
    Span cover, neck, cone, slab, section, tank;
    std::vector<Shaft> shafts;
};

} // namespace

void appendSketch(pugi::xml_node body, const documents::sketch::Row &row, const InlineWriter &write,
                  unsigned &nextId)
{
    // Declares the wps prefix on the document's root element so that the shapes' wps: names
    // resolve.
    wml::declareNamespace(body.root().first_child(), "wps", NsWps);
    pugi::xml_node paragraph = body.append_child("w:p");
    pugi::xml_node spacing = paragraph.append_child("w:pPr").append_child("w:spacing");
    // Exact line spacing in twips reserves the drawing's height: 172 / 25.4 × 1440 ≈ 9751.
    spacing.append_attribute("w:line") = std::lround(DrawingHeight / 25.4 * 1440);
    spacing.append_attribute("w:lineRule") = "exact";
    // Every shape becomes a run of this paragraph, and nextId carries on from earlier sketches in
    // the same document.
    Canvas canvas(paragraph, nextId, write);
    Drawing(canvas, row).draw();
}

} // namespace templategen
