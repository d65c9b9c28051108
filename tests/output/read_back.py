"""Prints an exported table, a drawing or a mail message as other people's parsers see it, with "|" between cells."""
import csv
import email
import email.policy
import html.parser
import struct
import sys
import xml.etree.ElementTree


def excel_cell(cell):
    if cell.value is None:
        return ""
    if cell.is_date:
        return f"date {cell.value:%Y-%m-%d}"
    return {"s": "{}", "n": "number {:.2f}", "f": "formula {}"}[cell.data_type].format(cell.value)


def read_xlsx(name):
    import openpyxl
    for sheet in openpyxl.load_workbook(name):
        yield from ([excel_cell(cell) for cell in row] for row in sheet.rows)


def read_docx(name):
    import docx
    (table,) = docx.Document(name).tables
    for row in table.rows:
        yield [docx.table._Cell(cell, table).text for cell in row._tr.tc_lst]


def read_csv(name):
    return csv.reader(open(name, encoding="utf-8-sig", newline=""), delimiter=";", strict=True)


def read_xml(name):
    report = xml.etree.ElementTree.parse(name)
    columns = [column.text for column in report.iter("columna")]
    yield columns
    for row in report.iter("fila"):
        fields = {field.get("nombre"): field.text or "" for field in row}
        yield [fields.get(column, "") for column in columns]


def read_html(name):
    rows = []

    class Table(html.parser.HTMLParser):
        in_cell = False

        def handle_starttag(self, tag, attributes):
            self.in_cell = tag in ("td", "th")
            if tag == "tr":
                rows.append([])
            elif self.in_cell:
                rows[-1].append("")

        def handle_endtag(self, tag):
            self.in_cell = False

        def handle_data(self, text):
            if self.in_cell:
                rows[-1][-1] += text

    Table().feed(open(name, encoding="utf-8").read())
    return rows


def read_svg(name):
    # wmf2svg copies a text's bytes as the metafile has them, so they are in the fonts' character set.
    drawing = open(name, "rb").read().decode("cp1252")
    for text in xml.etree.ElementTree.fromstring(drawing).iter("text"):
        yield [text.get("style").rpartition("fill:")[2], text.text]


def read_wmf(name):
    """Each text record, with the face and the character set of the font that it is written in."""
    character_sets = {0: ("ANSI", "cp1252")}
    image = open(name, "rb").read()
    at = 22 + 18  # the placeable header, then the metafile's own
    objects, font = [], None
    while at < len(image):
        words, function = struct.unpack_from("<IH", image, at)
        parameters = image[at + 6 : at + 2 * words]
        at += 2 * words
        if function in (0x02FA, 0x02FB, 0x02FC):
            objects.append(parameters if function == 0x02FB else None)
        elif function == 0x012D:
            font = objects[struct.unpack_from("<H", parameters)[0]] or font
        elif function == 0x0521:
            face = font[18:].split(b"\0")[0].decode("ascii")
            character_set, encoding = character_sets[font[13]]
            (size,) = struct.unpack_from("<H", parameters)
            yield [face, character_set, parameters[2 : 2 + size].decode(encoding)]


def read_eml(name):
    message = email.message_from_binary_file(open(name, "rb"), policy=email.policy.strict)
    for header in ("X-MailFrom", "X-RcptTo", "From", "To", "Bcc", "Subject"):
        if header in message:
            yield [header, message[header]]
    for part in message.iter_attachments():
        intact = part.get_content() == open(part.get_filename(), "rb").read()
        yield [part.get_filename(), "intact" if intact else "damaged"]


for cells in globals()["read_" + sys.argv[1].rpartition(".")[2]](sys.argv[1]):
    print("|".join(cells))
