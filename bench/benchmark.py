"""Times every report on a million movements and on a tenth of that, and prints the results as Markdown."""

import os
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TALVERIN = ROOT / "build/talverin"
LARGE, SMALL = 1_000_000, 100_000
SERVER = "postgresql:///libros"

WHOLE_YEAR = [
    f"--set=GLO:{setting}"
    for setting in "ANO=2024 MES=01 ANO_INCIAL=2024 MES_INICIAL=01 ANO_FINAL=2024 MES_FINAL=12 ANO1=2024 MES1=12".split()
]
GENERAL_LEDGER = "Vorb2:RptAuxGen"
LEDGER_FLOOR = """
    SELECT COMPROBANTE, FECHACTABLE, DOCUMENTO, REFERENCIA1, N_CHEQUE, DETALLE, VALOR, TIPO FROM MCH
    WHERE COMPANIA = '01' AND ANO = '2024' ORDER BY ANO, MES, CUENTA, IDTERCERO, REFERENCIA1"""
MONTHLY = {
    "Summary trial balance": "Vorb2:WinRptSACP --set=GLO:TIP_INF=Resumido",
    "Balance sheet": "Vorb2:WinRptBalance",
    "Monthly income statement": "Vorb2:WinPyG --set=GLO:TIP_INF=Detallado",
}
ONE_MONTH = "--set=GLO:ANO=2024 --set=GLO:MES=12 --set=GLO:NVL=5"


@dataclass(order=True)
class Cost:
    seconds: float
    megabytes: float


def measure_once(command):
    with open("stdout", "w") as stdout, open("stderr", "w") as stderr:
        start = time.perf_counter()
        status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", "peak", *command], stdout=stdout, stderr=stderr)
        seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command} failed: {Path('stderr').read_text()[-500:]}")
    return Cost(seconds, int(Path("peak").read_text()) / 1024)


def measure(command, times=3):
    """The quickest of a few runs."""
    return min(measure_once(command) for _ in range(times))


def report(words, books, output="informe.txt"):
    return [TALVERIN, "run", *words, "--db", books, "--company", "01", "--output", output]


def report_recipes():
    shorthands, recipes = {}, {}
    for words in map(str.split, (ROOT / "tests/system/recipes.txt").read_text().splitlines()):
        if words[1:2] == ["="]:
            shorthands[words[0]] = WHOLE_YEAR if words[0] == "RANGE" else words[2:]
        elif names := [word for word in words if word.startswith("Vorb")]:
            recipes[names[-1]] = [part for word in words for part in shorthands.get(word, [word])]
    return {name: words for name, words in recipes.items() if ":Rpt" in name}


def print_row(*cells):
    print("|", " | ".join(cells), "|", flush=True)


def print_target(what, cost, floor, most):
    ratio = cost.seconds / floor.seconds
    verdict = "met" if ratio <= most else "**missed**"
    print_row(what, f"{cost.seconds:.3f}", f"{floor.seconds:.2f}", f"{ratio:.3f}", f"{most:g}", verdict,
              f"{cost.megabytes:.0f}")


def print_targets(ledger, books):
    print("| Run | Seconds | Floor | Ratio | At most | | MB |\n|---|--:|--:|--:|--:|---|--:|")
    floor = measure(["sqlite3", "-readonly", books, LEDGER_FLOOR])
    for what, words in MONTHLY.items():
        print_target(what, measure(report(f"{words} {ONE_MONTH}".split(), books), 9), floor, 1 / 20)
    as_text = measure(report(ledger, books))
    print_target("General ledger of a year, to text", as_text, floor, 3)
    painter = measure([ROOT / "build/painter_floor", "informe.txt", "floor.pdf"], 1)
    print_target("The same to PDF", measure(report(ledger, books, "informe.pdf"), 1), painter, 1.5)
    print_target("The same to text, on PostgreSQL", measure(report(ledger, SERVER)), as_text, 3)


def print_growth(recipes, small_books, large_books):
    print(f"| Report | {SMALL:,} | {LARGE:,} | Growth | MB | Pages |\n|---|--:|--:|--:|--:|--:|")
    for name, words in recipes.items():
        small, large = measure(report(words, small_books)), measure(report(words, large_books), 2)
        growth = large.seconds / small.seconds
        pages = Path("informe.txt").read_bytes().count(b"\f") + 1
        print_row(f"`{name}`", f"{small.seconds:.2f}", f"{large.seconds:.2f}", flagged(growth, 13, ".1f"),
                  flagged(large.megabytes, 150, ".0f"), f"{pages:,}")


def flagged(figure, most, form):
    return format(figure, form) if figure <= most else f"**{figure:{form}} missed**"


def make_books(address, movements):
    subprocess.run([TALVERIN, "demo", "--db", address, "--movements", str(movements)], check=True)
    return address


def main():
    recipes = report_recipes()
    small_books, large_books = make_books("small.db", SMALL), make_books("large.db", LARGE)
    make_books(SERVER, LARGE)
    os.sync()
    print_targets(recipes[GENERAL_LEDGER], large_books)
    print()
    print_growth(recipes, small_books, large_books)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        main()
