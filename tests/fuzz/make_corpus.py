#!/usr/bin/env python3
"""Writes the hand-made .docx inputs of the fuzz corpus: small seeds with the
names the targets use, and the damaged files that once crashed the engine.
Run it from anywhere; it rewrites only the files named here."""
import io
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
TYPES = ('<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/'
         'content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.'
         'relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Default Extension="png" '
         'ContentType="image/png"/><Override PartName="/word/document.xml" ContentType="application/vnd.'
         'openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
ROOT_RELS = ('<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/'
             'package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/'
             'officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>')


def field(name, kind, result):
    return (f'<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="{name}"/><w:enabled/>{kind}'
            f'</w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space="preserve"> FORM </w:instrText></w:r>'
            f'<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>{result}</w:t></w:r>'
            f'<w:r><w:fldChar w:fldCharType="end"/></w:r>')


CHECKBOX = '<w:checkBox><w:default w:val="0"/></w:checkBox>'


def document(body, bookmark_id=1):
    return (f'<?xml version="1.0" encoding="UTF-8"?><w:document {W} {R}><w:body>'
            f'<w:p>{field("Text1", "<w:textInput/>", "alt")}{field("Check1", CHECKBOX, "")}</w:p>'
            f'<w:p><w:bookmarkStart w:id="{bookmark_id}" w:name="Bild1"/><w:bookmarkEnd w:id="{bookmark_id}"/></w:p>'
            f'<w:bookmarkStart w:id="{bookmark_id + 1}" w:name="Weg"/><w:p><w:r><w:t>weg</w:t></w:r></w:p>'
            f'<w:bookmarkEnd w:id="{bookmark_id + 1}"/>{body}<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>'
            f'</w:body></w:document>')


def docx(parts, compression=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', compression) as z:
        for name, data in parts:
            z.writestr(name, data)
    return out.getvalue()


def base_parts(body='', bookmark_id=1):
    return [('[Content_Types].xml', TYPES), ('_rels/.rels', ROOT_RELS), ('word/document.xml', document(body, bookmark_id))]


def patch_sizes(zip_bytes, name, size):
    """Claims `size` as the uncompressed size of entry `name` in both headers."""
    data = bytearray(zip_bytes)
    encoded = name.encode()
    at = 0
    while (at := data.find(b'PK\x03\x04', at)) >= 0:
        length = struct.unpack_from('<H', data, at + 26)[0]
        if data[at + 30:at + 30 + length] == encoded:
            struct.pack_into('<I', data, at + 22, size)
        at += 4
    at = 0
    while (at := data.find(b'PK\x01\x02', at)) >= 0:
        length = struct.unpack_from('<H', data, at + 28)[0]
        if data[at + 46:at + 46 + length] == encoded:
            struct.pack_into('<I', data, at + 24, size)
        at += 4
    return bytes(data)


def zip64_claim(zip_bytes, name, size):
    """Rewrites the ZIP64 extra fields of `name` to claim `size` bytes."""
    data = bytearray(zip_bytes)
    at = 0
    while (at := data.find(b'\x01\x00\x10\x00', at)) >= 0:  # ZIP64 extra field, 16 bytes of sizes
        struct.pack_into('<Q', data, at + 4, size)
        at += 4
    return bytes(data)


def zip64(parts):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in parts:
            with z.open(name, 'w', force_zip64=True) as f:
                f.write(data.encode() if isinstance(data, str) else data)
    return out.getvalue()


def write(target, name, data):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


minimal = docx(base_parts())
write('docx_fill', 'seed-minimal.docx', minimal)
write('docx_insert', 'seed-minimal.docx', minimal)

# Crashes and faults the engine once had, kept as regression inputs.
write('docx_fill', 'crash-zip64-groesse-2hoch40.docx',
      zip64_claim(zip64(base_parts()), 'word/document.xml', 1 << 40))
write('docx_fill', 'crash-groesse-gelogen-4gb.docx', patch_sizes(minimal, 'word/document.xml', 0xF0000000))
write('docx_fill', 'fehler-pfad-ausbruch.docx', docx(base_parts() + [('../../x', 'ausbruch')]))
write('docx_fill', 'fehler-zipbombe.docx', docx(base_parts() + [('word/bombe.xml', '<a>' + ' ' * (8 << 20) + '</a>')]))
image_rel = ('<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/'
             'package/2006/relationships"><Relationship Id="rId7" Type="http://schemas.openxmlformats.org/'
             'officeDocument/2006/relationships/image" Target="media/fehlt.png"/></Relationships>')
picture = ('<w:p><w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/'
           'wordprocessingDrawing"><wp:extent cx="1" cy="1"/><wp:docPr id="1" name="a"/><a:graphic '
           'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData><a:blip '
           'r:embed="rId7"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>')
write('docx_insert', 'crash-beziehungsziel-fehlt.docx',
      docx(base_parts(picture) + [('word/_rels/document.xml.rels', image_rel)]))
write('docx_insert', 'ub-textmarken-id-grenze.docx', docx(base_parts(bookmark_id=2147483647)))
