/*
 * Builds the small XML parts of the xlsx package as whole strings, each function from its
 * arguments alone. What ties them together is numbering that must agree from part to part: the
 * content types and the relations both count sheets and notes files from 1, XlsxBook refers to its
 * sheets by the ids XlsxBookRelations gives them, and XlsxStyles keeps the bold format at the
 * index the sheets' header cells use. Sheet names and notes' texts go through AppendEscaped. A
 * file name or id changed in one function needs the same change in its partner.
 */
#include "lab/report/xlsx_parts.h"

#include "lab/report/xlsx_text.h"

namespace {

constexpr const char* Declaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* Relationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
constexpr const char* OfficeRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* OfficeType = "application/vnd.openxmlformats-officedocument.";

// Writes its arguments unescaped, so they must hold no markup characters; the callers pass fixed
// texts and numbers. A target is relative to the folder of the part that owns the relation:
// "xl/workbook.xml" from the package's root, but "../comments1.xml" from a sheet.
std::string Relation(int id, const std::string& type, const std::string& target) {
    return "<Relationship Id=\"rId" + std::to_string(id) + "\" Type=\"" + type + "\" Target=\"" +
           target + "\"/>";
}

// The part's name is absolute within the package and starts with a slash, unlike a relation's
// target.
std::string Override(const std::string& part, const std::string& type) {
    return "<Override PartName=\"" + part + "\" ContentType=\"" + type + "\"/>";
}

}  // namespace

std::string XlsxContentTypes(int sheets, int notes) {
    std::string xml = std::string(Declaration) +
                      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                      "content-types\"><Default Extension=\"rels\" ContentType=\"application/"
                      "vnd.openxmlformats-package.relationships+xml\"/><Default "
                      "Extension=\"xml\" ContentType=\"application/xml\"/>";
    // Drawings get their type by extension, so one entry covers them all, while each notes file
    // below needs its own Override.
    if (notes > 0) {
        xml += "<Default Extension=\"vml\" ContentType=\"" + std::string(OfficeType) +
               "vmlDrawing\"/>";
    }
    const std::string office = OfficeType;
    xml += Override("/docProps/app.xml", office + "extended-properties+xml") +
           Override("/docProps/core.xml",
                    "application/vnd.openxmlformats-package.core-properties+xml") +
           Override("/xl/styles.xml", office + "spreadsheetml.styles+xml") +
           Override("/xl/theme/theme1.xml", office + "theme+xml") +
           Override("/xl/workbook.xml", office + "spreadsheetml.sheet.main+xml");
    for (int i = 1; i <= sheets; ++i) {
        xml += Override("/xl/worksheets/sheet" + std::to_string(i) + ".xml",
                        office + "spreadsheetml.worksheet+xml");
    }
    // Notes files are counted by themselves, not by their sheet's number: if only the third of
    // three sheets has notes, its file is comments1.xml. XlsxSheetRelations takes the same count.
    for (int i = 1; i <= notes; ++i) {
        xml += Override("/xl/comments" + std::to_string(i) + ".xml",
                        office + "spreadsheetml.comments+xml");
    }
    return xml + "</Types>";
}

std::string XlsxPackageRelations() {
    return std::string(Declaration) + Relationships +
           Relation(1, std::string(OfficeRelation) + "officeDocument", "xl/workbook.xml") +
           Relation(2,
                    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                    "core-properties",
                    "docProps/core.xml") +
           Relation(3, std::string(OfficeRelation) + "extended-properties", "docProps/app.xml") +
           "</Relationships>";
}

// The sheets must take the ids from rId1 up, as XlsxBook writes them, so the theme and the styles
// come after: with three sheets they are rId4 and rId5. XlsxBook names neither; they are found by
// their relation's type.
std::string XlsxBookRelations(int sheets) {
    std::string xml = std::string(Declaration) + Relationships;
    for (int i = 1; i <= sheets; ++i) {
        xml += Relation(i, std::string(OfficeRelation) + "worksheet",
                        "worksheets/sheet" + std::to_string(i) + ".xml");
    }
    xml += Relation(sheets + 1, std::string(OfficeRelation) + "theme", "theme/theme1.xml");
    xml += Relation(sheets + 2, std::string(OfficeRelation) + "styles", "styles.xml");
    return xml + "</Relationships>";
}

std::string XlsxBook(const std::vector<std::string>& names) {
    std::string xml =
        std::string(Declaration) +
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/>"
        "<workbookPr defaultThemeVersion=\"124226\"/><bookViews><workbookView xWindow=\"240\" "
        "yWindow=\"15\" windowWidth=\"16095\" windowHeight=\"9660\"/></bookViews><sheets>";
    // Position ties a name to its sheet: names[0] gets rId1, which XlsxBookRelations points at
    // sheet1.xml. There must be as many names as the sheets counted there.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        xml += "<sheet name=\"";
        // The name stands between double quotes, so a quote in it has to be escaped too or it
        // would end the attribute.
        AppendEscaped(xml, names[i], true);
        xml += "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
    }
    return xml + "</sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
}

// The second cell format, index 1, is the s="1" that TXlsxSheet::Text writes in the first row, so
// bold must be true if any sheet has such a cell, or the index would point past the list. That
// format names font 1, hence the bold font comes before the notes' font. Without bold the notes'
// font moves up to 1, where no cell format refers to it.
std::string XlsxStyles(bool bold, bool notes) {
    // The opening tag is left out so that the bold font can put its own element ahead of the size.
    const std::string font =
        "<sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/>"
        "<family val=\"2\"/><scheme val=\"minor\"/></font>";
    return std::string(Declaration) +
           "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<fonts count=\"" +
           std::to_string(1 + int{bold} + int{notes}) + "\"><font>" + font +
           (bold ? "<font><b/>" + font : "") +
           (notes ? "<font><sz val=\"8\"/><color indexed=\"81\"/><name val=\"Tahoma\"/>"
                    "<family val=\"2\"/></font>"
                  : "") +
           "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill>"
           "<patternFill patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border>"
           "<left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs "
           "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
           "</cellStyleXfs><cellXfs count=\"" +
           (bold ? "2" : "1") +
           "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>" +
           (bold ? "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                   "applyFont=\"1\"/>"
                 : "") +
           "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
           "builtinId=\"0\"/></cellStyles><dxfs count=\"0\"/><tableStyles count=\"0\" "
           "defaultTableStyle=\"TableStyleMedium9\" defaultPivotStyle=\"PivotStyleLight16\"/>"
           "</styleSheet>";
}

std::string XlsxCoreProperties(std::time_t created) {
    std::tm utc{};
    // The pattern below ends in a literal Z, which means UTC, so local time would be wrong here.
    // The result goes into a local struct rather than the static one gmtime shares between calls.
    gmtime_r(&created, &utc);
    // A date with a four-digit year takes 20 characters and the closing NUL.
    char time[32] = {};
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    const std::string w3c = "xsi:type=\"dcterms:W3CDTF\">";
    return std::string(Declaration) +
           "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
           "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:dcterms=\"http://purl.org/dc/terms/\" xmlns:dcmitype=\"http://purl.org/dc/"
           "dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:creator>"
           "</dc:creator><cp:lastModifiedBy></cp:lastModifiedBy><dcterms:created " +
           w3c + time + "</dcterms:created><dcterms:modified " + w3c + time +
           "</dcterms:modified></cp:coreProperties>";
}

std::string XlsxAppProperties(const std::vector<std::string>& names) {
    // Used both as the number of worksheets and as the size of the list of titles, which must
    // match the entries the loop appends.
    const std::string count = std::to_string(names.size());
    std::string xml =
        std::string(Declaration) +
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/"
        "2006/docPropsVTypes\"><Application>Microsoft Excel</Application><DocSecurity>0"
        "</DocSecurity><ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size=\"2\" "
        "baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>"
        "<vt:variant><vt:i4>" +
        count +
        "</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size=\"" +
        count + "\" baseType=\"lpstr\">";
    for (const std::string& name : names) {
        xml += "<vt:lpstr>";
        AppendEscaped(xml, name);
        xml += "</vt:lpstr>";
    }
    return xml +
           "</vt:vector></TitlesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate>"
           "<SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged>"
           "<AppVersion>12.0000</AppVersion></Properties>";
}

// The drawing has to stay rId1, the id TXlsxSheet::Finish writes into the sheet's legacyDrawing
// element. One number serves both files: 2 gives vmlDrawing2.vml and comments2.xml.
std::string XlsxSheetRelations(int drawing) {
    const std::string number = std::to_string(drawing);
    return std::string(Declaration) + Relationships +
           Relation(1, std::string(OfficeRelation) + "vmlDrawing",
                    "../drawings/vmlDrawing" + number + ".vml") +
           Relation(2, std::string(OfficeRelation) + "comments", "../comments" + number + ".xml") +
           "</Relationships>";
}

// Every note refers to author 0, the single empty author listed here, and carries its font in its
// own run, so its look does not hang on a font index in XlsxStyles.
std::string XlsxNotes(const std::vector<TXlsxSheet::TNote>& notes) {
    std::string xml = std::string(Declaration) +
                      "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                      "main\"><authors><author></author></authors><commentList>";
    for (const TXlsxSheet::TNote& note : notes) {
        xml += "<comment ref=\"";
        AppendCellReference(xml, note.Row, note.Column);
        xml +=
            "\" authorId=\"0\"><text><r><rPr><sz val=\"8\"/><color indexed=\"81\"/><rFont "
            "val=\"Tahoma\"/><family val=\"2\"/></rPr><t>";
        AppendEscaped(xml, note.Text);
        xml += "</t></r></text></comment>";
    }
    return xml + "</commentList></comments>";
}

// XlsxNoteDrawing numbers its shapes from firstBlock * 1024 + 1, so the first block has room for
// 1023 notes, not 1024. The 1024th note already takes the next block's first number, and 1024 /
// 1024 + 1 gives the two blocks needed, where plain rounding up would give one. No notes still
// count as one block.
int XlsxShapeBlocks(std::size_t notes) {
    return static_cast<int>(notes / 1024) + 1;
}
