"""The floor of the general ledger: three statements that return what the ledger prints of a year, each in the
ledger's order, and the check that the ledger's pages hold exactly those rows."""

import re
from itertools import groupby
from pathlib import Path

DIMENSIONS = "UBICACION IDTERCERO CCOSTO AREA DPTO PRODUCTO GRUPO SUBGRUPO SECCION SUCURSAL PROYECTO".split()
CENTS = "SUM(CAST(ROUND(S.{0} * 100) AS INTEGER))"
SUMS = ",".join(CENTS.format(column) for column in ("SALDOINICIAL", "DEBITOS", "CREDITOS"))
YEAR = "S.COMPANIA = '01' AND S.ANO || S.MES BETWEEN '202401' AND '202412'"
POSTING = "JOIN CUE C ON C.COMPANIA = S.COMPANIA AND C.CUENTA = S.CUENTA AND C.TIPO = 'Detalle'"
ACCOUNT_LINE = "S.ANO,S.MES,S.CUENTA"

# An account line of each account and period, with its name and sums.
ACCOUNTS = f"""
    SELECT {ACCOUNT_LINE},C.NOMCUENTA,C.TIPO,{SUMS} FROM SAC S
    LEFT JOIN CUE C ON C.COMPANIA = S.COMPANIA AND C.CUENTA = S.CUENTA
    WHERE {YEAR} GROUP BY {ACCOUNT_LINE} ORDER BY {ACCOUNT_LINE}"""
# A line of each third party of an account line of a posting account, with its name and sums.
THIRD_PARTIES = f"""
    SELECT {ACCOUNT_LINE},S.IDTERCERO,
        (SELECT P.RAZONSOCIAL FROM PRO P WHERE P.IDTERCERO = S.IDTERCERO ORDER BY P.CIA LIMIT 1),{SUMS}
    FROM SAC S {POSTING}
    WHERE {YEAR} AND TRIM(S.IDTERCERO) <> '' GROUP BY {ACCOUNT_LINE},S.IDTERCERO ORDER BY {ACCOUNT_LINE},S.IDTERCERO"""
# The movement lines of each balance row of a posting account, joined to their headers; the lines of no whole
# peso are left out. The balance rows are put in order, and each row's lines come from their index in order of
# reference and posting, as the ledger reads them. With no limit the database would take the order for granted.
MOVEMENTS = f"""
    SELECT S.ANO,S.MES,S.CUENTA,S.IDTERCERO,M.COMPROBANTE,M.FECHACTABLE,H.DOCUMENTO,M.REFERENCIA1,M.N_CHEQUE,
        M.DETALLE,CAST(ROUND(M.VALOR * 100) AS INTEGER),M.TIPO
    FROM (SELECT S.COMPANIA,S.ANO,S.MES,S.CUENTA,S.ROWID,{",".join(f"S.{column}" for column in DIMENSIONS)}
        FROM SAC S {POSTING} WHERE {YEAR} ORDER BY {ACCOUNT_LINE},S.IDTERCERO,S.ROWID LIMIT -1) S
    CROSS JOIN MCH M ON M.COMPANIA = S.COMPANIA AND M.CUENTA = S.CUENTA AND M.ANO = S.ANO AND M.MES = S.MES
        {" ".join(f"AND M.{column} = S.{column}" for column in DIMENSIONS)}
    LEFT JOIN MCP H ON H.COMPANIA = M.COMPANIA AND H.MCPCNS = M.MCPCNS
    WHERE ROUND(ABS(M.VALOR)) <> 0"""
STATEMENTS = {"accounts": ACCOUNTS, "third_parties": THIRD_PARTIES, "movements": MOVEMENTS}


def floor_script(folder):
    """What the sqlite3 shell runs: each statement's rows to a file of its own, a tab between columns."""
    lines = [".mode tabs"]
    for name, statement in STATEMENTS.items():
        lines += [f".output {folder / name}.tsv", " ".join(statement.split()) + ";"]
    script = folder / "floor.sql"
    script.write_text("\n".join(lines) + "\n")
    return script


def amount(cents):
    """As the ledger's pictures print it, negatives in parentheses."""
    figure = f"{abs(cents) // 100:,}.{abs(cents) % 100:02d}"
    return f"({figure})" if cents < 0 else figure


def is_zero(*cents):
    return all(abs(figure) < 50 for figure in cents)


def balance(opening, debits, credits):
    opening, debits, credits = int(opening), int(debits), int(credits)
    return opening, debits, credits, [amount(figure) for figure in (opening, debits, credits, opening + debits - credits)]


def rows_of(folder, name):
    return [line.split("\t") for line in (folder / f"{name}.tsv").read_text().splitlines()]


def document(text):
    return str(int(text)) if text.strip().isdigit() else text.strip()


def floor_lines(folder):
    """The rows of the three statements, put in the order that the ledger prints them."""
    third_parties = {key: list(rows) for key, rows in groupby(rows_of(folder, "third_parties"), lambda r: tuple(r[:3]))}
    movements = {key: list(rows) for key, rows in groupby(rows_of(folder, "movements"), lambda r: tuple(r[:3]))}
    lines = []
    for year, month, account, _name, kind, *sums in rows_of(folder, "accounts"):
        opening, debits, credits, figures = balance(*sums)
        if is_zero(opening, debits, credits):
            continue
        lines.append(("account", account, year, month, *figures))
        if kind != "Detalle":
            continue
        named = {row[3]: row for row in third_parties.get((year, month, account), [])}
        listed = {code: list(rows) for code, rows in groupby(movements.get((year, month, account), []), lambda r: r[3])}
        for code in sorted(set(named) | set(listed)):
            if code in named:
                lines.append(("third party", code.strip(), *balance(*named[code][5:])[3]))
            for row in listed.get(code, []):
                voucher, date, header_document, reference = row[4], row[5], row[6], row[7]
                value, side = int(row[10]), row[11]
                sides = (value, 0) if side.strip() == "DB" else (0, value)
                lines.append(("movement", voucher, f"{date[6:8]}.{date[4:6]}.{date[:4]}", document(header_document),
                              *map(amount, sides), reference))
    return lines


MOVEMENT = re.compile(r"^     \S+ +\d\d\.\d\d\.\d{4} ")
FIGURES = r"((?:\s+\(?[\d,]+\.\d\d\)?){4})$"
ACCOUNT = re.compile(r"^(\d+)  .*?\s(\d{4})\s+(\d{2})" + FIGURES)
THIRD_PARTY = re.compile(r"^  \* (\S+) .*?" + FIGURES)


def printed_lines(pages):
    """The account, third-party and movement lines of the ledger's pages, with what the floor must agree on."""
    lines = []
    for line in Path(pages).read_text().replace("\f", "\n").splitlines():
        if match := ACCOUNT.match(line):
            lines.append(("account", *match.groups()[:3], *match.group(4).split()))
        elif match := THIRD_PARTY.match(line):
            lines.append(("third party", match.group(1), *match.group(2).split()))
        elif MOVEMENT.match(line):
            cells = re.split(r"\s{2,}", line.strip())
            lines.append(("movement", cells[0], cells[1], document(cells[2]), *cells[-2:], line))
    return lines


def first_difference(pages, folder):
    """None when the ledger's pages hold the floor's rows and no others, in the same order."""
    printed, floor = printed_lines(pages), floor_lines(folder)
    for index, (in_pages, in_floor) in enumerate(zip(printed, floor)):
        # A movement line's reference is found in the line, whose cells an empty one would shift.
        agree = (in_pages[:-1] == in_floor[:-1] and in_floor[-1] in in_pages[-1]) if in_floor[0] == "movement" \
            else in_pages == in_floor
        if not agree:
            return f"line {index + 1} of {len(printed)}: the ledger prints {in_pages}, the floor returns {in_floor}"
    if len(printed) != len(floor):
        return f"the ledger prints {len(printed):,} lines and the floor returns {len(floor):,}"
    return None
