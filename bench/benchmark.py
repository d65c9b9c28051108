"""Times every report on a million movements and on a tenth of that, and prints the results as Markdown."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

import ledger_floor

ROOT = Path(__file__).resolve().parent.parent
TALVERIN = ROOT / "build/talverin"
LARGE, SMALL = 1_000_000, 100_000
SERVER, SHUFFLED_SERVER = "postgresql:///libros", "postgresql:///libros_mezclados"
SHUFFLE = ROOT / "tests/support/shuffle_movements.sql"
SHUFFLE_ON_SERVER = ROOT / "tests/support/shuffle_movements_postgresql.sql"
MADE_BEFORE = ROOT / "tests/support/indexes_made_before.sql"
# The code before each balance key opened in the first period of a range in which it has rows, and the reports of
# the sums by key, which must keep the pace that they had then.
SUMS_BEFORE_OPENINGS = "2fc9fdb"
SUMS_BY_KEY = ["Vorb2:RptPYGacum", "Vorb2:RptPYGacumc", "Vorb2:WinPyGacum", "Vorb2:WinSACPRO", "Vorb2:RptProSAC",
               "Vorb2:RptSacProH_COPY", "Vorb5:RptSacProH", "Vorb2:WinRptAuxGen", "Vorb2:RptAuxGen",
               "Vorb2:RptAuxGenCOPY"]

WHOLE_YEAR = [
    f"--set=GLO:{setting}"
    for setting in "ANO=2024 MES=01 ANO_INCIAL=2024 MES_INICIAL=01 ANO_FINAL=2024 MES_FINAL=12 ANO1=2024 MES1=12".split()
]
GENERAL_LEDGER = "Vorb2:RptAuxGen"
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


def report(words, books, output="informe.txt", talverin=TALVERIN):
    return [talverin, "run", *words, "--db", books, "--company", "01", "--output", output]


def recipes_of_procedures():
    shorthands, recipes = {}, {}
    for words in map(str.split, (ROOT / "tests/system/recipes.txt").read_text().splitlines()):
        if words[1:2] == ["="]:
            shorthands[words[0]] = WHOLE_YEAR if words[0] == "RANGE" else words[2:]
        elif names := [word for word in words if word.startswith("Vorb")]:
            recipes[names[-1]] = [part for word in words for part in shorthands.get(word, [word])]
    return recipes


def print_row(*cells):
    print("|", " | ".join(cells), "|", flush=True)


def print_target(what, cost, floor, most):
    ratio = cost.seconds / floor.seconds
    verdict = "met" if ratio <= most else "**missed**"
    print_row(what, f"{cost.seconds:.3f}", f"{floor.seconds:.2f}", f"{ratio:.3f}", f"{most:g}", verdict,
              f"{cost.megabytes:.0f}")


def measure_floor(books, folder):
    """The floor of the listings: the rows that the general ledger prints, from the sqlite3 shell."""
    folder.mkdir(exist_ok=True)
    return measure(["sqlite3", "-readonly", "-init", ledger_floor.floor_script(folder), books, ".quit"])


def print_targets(ledger, shapes):
    print("| Run | Seconds | Floor | Ratio | At most | | MB |\n|---|--:|--:|--:|--:|---|--:|")
    to_text = {}
    for shape, its_books in shapes.items():
        folder = Path(f"floor{len(to_text)}").resolve()
        floor = measure_floor(its_books, folder)
        for what, words in MONTHLY.items():
            month = measure(report(f"{words} {ONE_MONTH}".split(), its_books), 9)
            print_target(what + shape, month, floor, 1 / 20)
        to_text[shape] = measure(report(ledger, its_books))
        if difference := ledger_floor.first_difference("informe.txt", folder):
            sys.exit(f"The floor is not what the general ledger prints{shape}: {difference}")
        print_target(f"General ledger of a year, to text{shape}", to_text[shape], floor, 1.5)
    painter = measure([ROOT / "build/painter_floor", "informe.txt", "floor.pdf"], 1)
    print_target("The same to PDF", measure(report(ledger, shapes[""], "informe.pdf"), 1), painter, 1.5)
    pages = []
    for shape, its_books in (("", SERVER), (", shuffled", SHUFFLED_SERVER)):
        on_server = measure(report(ledger, its_books, "servidor.txt"))
        print_target(f"The same to text, on PostgreSQL{shape}", on_server, to_text[shape], 3)
        pages.append(Path("servidor.txt").read_bytes())
    if pages[0] != pages[1]:
        sys.exit("The general ledger's pages differ between the shapes of the books on PostgreSQL")


def print_growth(recipes, small_books, shapes):
    """Answers the reports whose pages differ between the shapes of the books, the first of which is ordered."""
    print(f"| Report | {SMALL:,} | {LARGE:,} | Growth | Shuffled | Made before | MB | MB growth | Pages |\n"
          "|---|--:|--:|--:|--:|--:|--:|--:|--:|")
    differing = []
    for name, words in recipes.items():
        small = measure(report(words, small_books))
        costs, pages = [], []
        for index, books in enumerate(shapes):
            costs.append(measure(report(words, books, f"shape{index}.txt"), 2))
            pages.append(Path(f"shape{index}.txt").read_bytes())
        if any(other != pages[0] for other in pages):
            differing.append(name)
        growth = costs[0].seconds / small.seconds
        page_count = pages[0].count(b"\f") + 1
        print_row(f"`{name}`", f"{small.seconds:.2f}", f"{costs[0].seconds:.2f}", flagged(growth, 12, ".1f"),
                  *(f"{cost.seconds:.2f}" for cost in costs[1:]),
                  flagged(max(cost.megabytes for cost in costs), 150, ".0f"),
                  flagged(costs[0].megabytes / small.megabytes, 1.5, ".2f"), f"{page_count:,}")
    return differing


def build_of_commit(commit):
    """The optimised build of an earlier commit of this repository, made in a folder of its own."""
    source = Path("before").resolve()
    source.mkdir()
    archive = subprocess.run(["git", "-C", ROOT, "archive", commit], check=True, capture_output=True).stdout
    subprocess.run(["tar", "-x", "-C", source], input=archive, check=True)
    subprocess.run(["cmake", "-S", source, "-B", source / "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", source / "build"], check=True, stdout=subprocess.DEVNULL)
    return source / "build/talverin"


def print_against_commit(recipes, books, talverin_before):
    """Each report run in turn by the earlier build and by this one, the quickest of five of each."""
    print(f"| Report | At {SUMS_BEFORE_OPENINGS} | Now | Ratio | At most | | Same pages |\n|---|--:|--:|--:|--:|---|---|")
    for name in SUMS_BY_KEY:
        before, now = [], []
        for _ in range(5):
            before.append(measure_once(report(recipes[name], books, "before.txt", talverin_before)))
            now.append(measure_once(report(recipes[name], books, "now.txt")))
        ratio = min(now).seconds / min(before).seconds
        same = Path("before.txt").read_bytes() == Path("now.txt").read_bytes()
        print_row(f"`{name}`", f"{min(before).seconds:.3f}", f"{min(now).seconds:.3f}", f"{ratio:.2f}", "1.2",
                  "met" if ratio <= 1.2 else "**missed**", "yes" if same else "no")


def flagged(figure, most, form):
    return format(figure, form) if figure <= most else f"**{figure:{form}} missed**"


def make_books(address, movements):
    subprocess.run([TALVERIN, "demo", "--db", address, "--movements", str(movements)], check=True)
    return address


def changed_copy(books, script, copy):
    """A copy of the books changed by the statements of the script."""
    shutil.copyfile(books, copy)
    with open(script) as statements:
        subprocess.run(["sqlite3", copy], stdin=statements, check=True)
    return copy


def shuffled_copy_on_server(books, copy):
    """A copy of the books on the server with the movement lines shuffled."""
    database = copy.removeprefix("postgresql:///")
    subprocess.run(["psql", "-q", "-c", f"CREATE DATABASE {database} TEMPLATE {books.removeprefix('postgresql:///')}"],
                   check=True)
    subprocess.run(["psql", "-q", "-d", database, "-f", SHUFFLE_ON_SERVER], check=True, stdout=subprocess.DEVNULL)
    return copy


def main():
    recipes = recipes_of_procedures()
    talverin_before = build_of_commit(SUMS_BEFORE_OPENINGS)
    small_books, large_books = make_books("small.db", SMALL), make_books("large.db", LARGE)
    # The periods' vouchers mixed in the file, and books whose indexes carry no column, as those made before.
    shuffled_books = changed_copy(large_books, SHUFFLE, "shuffled.db")
    books_made_before = changed_copy(large_books, MADE_BEFORE, "made_before.db")
    shuffled_copy_on_server(make_books(SERVER, LARGE), SHUFFLED_SERVER)
    os.sync()
    print_targets(recipes[GENERAL_LEDGER], {"": large_books, ", shuffled": shuffled_books,
                                            ", made before": books_made_before})
    print()
    print_against_commit(recipes, large_books, talverin_before)
    print()
    reports = {name: words for name, words in recipes.items() if ":Rpt" in name}
    if differing := print_growth(reports, small_books, [large_books, shuffled_books, books_made_before]):
        sys.exit(f"The pages differ between the shapes of the books: {', '.join(differing)}")


if __name__ == "__main__":
    # A fixed clock, so that the same books print the same pages.
    os.environ.setdefault("SOURCE_DATE_EPOCH", "1735689600")
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        main()
