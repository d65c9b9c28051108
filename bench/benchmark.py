"""Times every report on a million movements and on a tenth of that, and prints the results as Markdown."""

import os
import shutil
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
SHUFFLE = ROOT / "tests/support/shuffle_movements.sql"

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


def print_targets(ledger, books, shuffled_books):
    print("| Run | Seconds | Floor | Ratio | At most | | MB |\n|---|--:|--:|--:|--:|---|--:|")
    to_text = {}
    for shape, its_books in (("", books), (", shuffled", shuffled_books)):
        floor = measure(["sqlite3", "-readonly", its_books, LEDGER_FLOOR])
        for what, words in MONTHLY.items():
            month = measure(report(f"{words} {ONE_MONTH}".split(), its_books), 9)
            print_target(what + shape, month, floor, 1 / 20)
        to_text[shape] = measure(report(ledger, its_books))
        print_target(f"General ledger of a year, to text{shape}", to_text[shape], floor, 2)
    painter = measure([ROOT / "build/painter_floor", "informe.txt", "floor.pdf"], 1)
    print_target("The same to PDF", measure(report(ledger, books, "informe.pdf"), 1), painter, 1.5)
    print_target("The same to text, on PostgreSQL", measure(report(ledger, SERVER)), to_text[""], 3)


def print_growth(recipes, small_books, large_books, shuffled_books):
    """Answers the reports whose pages differ between the two shapes of the books."""
    print(f"| Report | {SMALL:,} | {LARGE:,} | Growth | Shuffled | MB | Pages |\n|---|--:|--:|--:|--:|--:|--:|")
    differing = []
    for name, words in recipes.items():
        small = measure(report(words, small_books))
        large = measure(report(words, large_books, "ordered.txt"), 2)
        shuffled = measure(report(words, shuffled_books, "shuffled.txt"), 2)
        pages = Path("ordered.txt").read_bytes()
        if pages != Path("shuffled.txt").read_bytes():
            differing.append(name)
        page_count = pages.count(b"\f") + 1
        growth = large.seconds / small.seconds
        print_row(f"`{name}`", f"{small.seconds:.2f}", f"{large.seconds:.2f}", flagged(growth, 12, ".1f"),
                  f"{shuffled.seconds:.2f}", flagged(max(large, shuffled).megabytes, 150, ".0f"),
                  f"{page_count:,}")
    return differing


def flagged(figure, most, form):
    return format(figure, form) if figure <= most else f"**{figure:{form}} missed**"


def make_books(address, movements):
    subprocess.run([TALVERIN, "demo", "--db", address, "--movements", str(movements)], check=True)
    return address


def shuffle_movements(books, shuffled):
    """A copy of the books with the periods' vouchers mixed in the file; every page must come out the same."""
    shutil.copyfile(books, shuffled)
    with open(SHUFFLE) as script:
        subprocess.run(["sqlite3", shuffled], stdin=script, check=True)
    return shuffled


def main():
    recipes = report_recipes()
    small_books, large_books = make_books("small.db", SMALL), make_books("large.db", LARGE)
    shuffled_books = shuffle_movements(large_books, "shuffled.db")
    make_books(SERVER, LARGE)
    os.sync()
    print_targets(recipes[GENERAL_LEDGER], large_books, shuffled_books)
    print()
    if differing := print_growth(recipes, small_books, large_books, shuffled_books):
        sys.exit(f"The pages differ on the shuffled books: {', '.join(differing)}")


if __name__ == "__main__":
    # A fixed clock, so that the same books print the same pages.
    os.environ.setdefault("SOURCE_DATE_EPOCH", "1735689600")
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        main()
