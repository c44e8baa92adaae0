#!/usr/bin/env python3
"""Chooses the game's built-in word list and writes src/data/BuiltInWords.cpp.

The words come from SCOWL, the graded English word lists of Debian's "scowl"
package (apt-get install scowl). Its grades rank words by how common they are,
so the script takes every length's words from the commonest grades first and
picks pseudo-randomly, but reproducibly, within the band where it stops.
Inflected forms, adverbs in -ly and comparisons are left out where the base
word exists. Hyphenated compounds and a few anchor words are chosen by hand
below, and so are the common words left out.

The choice is deterministic: the same lists give the same file. The generated
file is committed, so building the game never needs the word lists.

Usage: tools/choose_builtin_words.py [--scowl DIR] [--output FILE]
"""

import argparse
import hashlib
import re
import sys
from collections import Counter
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DEFAULT_SCOWL = Path("/usr/share/dict/scowl")
DEFAULT_OUTPUT = REPO / "src" / "data" / "BuiltInWords.cpp"

# SCOWL grades, read from the commonest on; words past grade 35 are seldom met.
GRADES = (10, 20, 35)
# Grades pooled for picking. Grade 10 alone leans on the words of technical
# writing; pooled with grade 20 it also gives everyday things like "tiger".
BANDS = ((10, 20), (35,))

# How many words of each length (hyphens counted) the table holds.
LENGTH_TABLE = {
    2: 2, 3: 42, 4: 141, 5: 174, 6: 230, 7: 265, 8: 243, 9: 242, 10: 182,
    11: 108, 12: 66, 13: 43, 14: 8, 15: 6, 16: 5, 17: 5, 19: 1,
}
WORD_COUNT = 1763

FIRST_WORDS = ("aardvark", "abandon", "aboard")
LAST_WORD = "zone"

# SCOWL holds no hyphenated words, so the compounds are picked by hand:
# 49 with one hyphen and 2 with two.
COMPOUNDS = (
    "absent-minded", "brand-new", "check-in", "co-author", "co-pilot",
    "cross-country", "cross-examination", "deep-sea", "e-mail", "easy-going",
    "eye-catching", "good-looking", "great-grandmother", "hard-working",
    "high-tech", "kind-hearted", "know-how", "last-minute", "left-handed",
    "long-term", "low-key", "merry-go-round", "middle-aged", "mother-in-law",
    "mouth-watering", "non-stop", "old-fashioned", "one-way", "open-minded",
    "part-time", "ping-pong", "quick-witted", "record-breaking", "runner-up",
    "second-hand", "self-confidence", "self-control", "self-esteem",
    "t-shirt", "thought-provoking", "time-consuming", "twenty-one", "u-turn",
    "user-friendly", "walkie-talkie", "well-being", "well-intentioned",
    "well-known", "world-class", "x-ray", "yo-yo",
)

# Words the table must hold whatever their grade: the fixed first and last
# entries, "coastline" to sit beside "co-author", rare initials, and long
# words for the lengths the commonest grades barely fill.
CHOSEN = FIRST_WORDS + (LAST_WORD,) + (
    "coastline", "xylophone", "yellow", "zebra", "zero", "incomprehensibility",
)

# Graded as common, yet unfit for the game.
LEFT_OUT = frozenset((
    # crude, sexual or insulting
    "ass", "bastard", "bloody", "bugger", "condom", "contraception", "crap",
    "cumming", "cums", "damn", "damnation", "dumb", "freak", "hell",
    "heterosexual", "homosexual", "homosexuality", "idiot", "idiotic",
    "intercourse", "lesbian", "lunatic", "lust", "moron", "naked", "oriental",
    "pornography", "prostitute", "scum", "screw", "sex", "sexes", "sexist",
    "sexual", "sexuality", "sexy", "slag", "stupid", "stupidity", "virgin",
    "vomit",
    # death, violence, drugs, and words that label groups of people
    "abort", "abortion", "alcoholic", "bigotry", "coke", "communist",
    "corpse", "drunk", "drunken", "elitist", "extremist", "fascist",
    "feminist", "gay", "genocide", "heroin", "kidnap", "murder", "murderer",
    "racism", "racist", "rape", "slave", "socialist", "suicidal", "suicide",
    "terrorism", "terrorist", "torture",
    # religious, or a proper name written small
    "atheism", "biblical", "catholic", "french", "god", "guinea", "pope",
    "scotch", "trinity",
    # contractions without their apostrophe, and grunts
    "cant", "eh", "hes", "id", "ugh", "wont",
    # Latin singulars and plurals, and verbs met mostly as past forms
    "assort", "bacterium", "congest", "datum", "derange", "destine",
    "formulae", "graffito", "impend", "matrices", "misguide", "overprice",
    "pends", "thieve", "underlain", "vend",
    # rare or odd
    "baud", "infelicity", "leach", "overlong", "previewer", "rend",
    "smallish", "taker", "wrecker",
))

WORD = re.compile(r"[a-z]+")


def letters(word):
    return word.replace("-", "")


def read_grades(scowl_dir):
    """Maps every plain lowercase word to the commonest grade that lists it."""
    grade_of = {}
    for grade in GRADES:
        for variety in ("english", "american"):
            path = scowl_dir / f"{variety}-words.{grade}"
            for line in path.read_text(encoding="latin-1").splitlines():
                word = line.strip()
                if WORD.fullmatch(word) and word not in grade_of:
                    grade_of[word] = grade
    return grade_of


# Endings that turn a known base word into a form the table can do without:
# (ending, what replaces it to give the base, shortest base that counts).
DERIVED_ENDINGS = (
    ("ies", "y", 3), ("es", "", 3), ("s", "", 3),  # plurals, "he goes"
    ("ied", "y", 3), ("ed", "", 3), ("ed", "e", 3),  # past forms
    ("ing", "", 3), ("ing", "e", 3),  # participles
    ("ically", "ic", 3), ("ily", "y", 3), ("ly", "", 4), ("ly", "le", 4),  # adverbs
)


def base_words(word):
    """The base words the endings above could have come from."""
    for ending, replacement, shortest in DERIVED_ENDINGS:
        if word.endswith(ending):
            stem = word[: -len(ending)]
            if len(stem + replacement) >= shortest:
                yield stem + replacement
            if not replacement and len(stem) > 3 and stem[-1] == stem[-2]:
                yield stem[:-1]  # "stopped", "running"


def is_derived(word, known):
    """True for an inflected form, adverb or comparison of a known word."""
    if any(base in known for base in base_words(word)):
        return True
    if word.endswith("est"):
        return word[:-3] + "er" in known  # "largest" beside "larger"
    if word.endswith("er"):
        return word[:-2] + "est" in known  # "larger" beside "largest"
    return False


def candidates(grade_of, fixed):
    """The graded words the script may pick from, beside the fixed ones."""
    taken = {letters(word) for word in fixed}
    known = set(grade_of)
    if not LEFT_OUT <= known:
        sys.exit(f"left out but not graded: {sorted(LEFT_OUT - known)}")
    return {
        word: grade
        for word, grade in grade_of.items()
        if word not in taken
        and word not in LEFT_OUT
        and not is_derived(word, known)
        and FIRST_WORDS[-1] < word < LAST_WORD
    }


def shuffled(words):
    """A fixed pseudo-random order, so leaving one word out changes one pick."""
    return sorted(words, key=lambda word: hashlib.sha256(word.encode()).digest())


def pick_length(length, needed, pool):
    """Takes whole bands of the given length, commonest first, and from the
    band that has more than enough, words in a fixed pseudo-random order."""
    picked = []
    for band in BANDS:
        words = shuffled(w for w, g in pool.items() if g in band and len(w) == length)
        if len(words) >= needed - len(picked):
            return picked + words[: needed - len(picked)]
        picked += words
    sys.exit(f"only {len(picked)} words of length {length}, {needed} needed")


def choose(grade_of):
    fixed = COMPOUNDS + CHOSEN
    pool = candidates(grade_of, fixed)
    table = list(fixed)
    for length, count in LENGTH_TABLE.items():
        needed = count - sum(len(word) == length for word in fixed)
        table += pick_length(length, needed, pool)
    return sorted(table, key=letters)


def check(table):
    """Stops with a message when the table breaks any rule it must keep."""
    problems = []
    if len(table) != WORD_COUNT:
        problems.append(f"{len(table)} words instead of {WORD_COUNT}")
    if len({letters(word) for word in table}) != len(table):
        problems.append("two entries share their letters")
    if any(not re.fullmatch(r"[a-z]+(-[a-z]+)*", word) for word in table):
        problems.append("an entry breaks the character rules")
    hyphens = [word.count("-") for word in table if "-" in word]
    if (hyphens.count(1), hyphens.count(2), len(hyphens)) != (49, 2, 51):
        problems.append("the hyphen counts are off")
    if {word[0] for word in table} != set("abcdefghijklmnopqrstuvwxyz"):
        problems.append("an initial letter is missing")
    if tuple(table[:3]) != FIRST_WORDS or table[-1] != LAST_WORD:
        problems.append("the first or last entries are wrong")
    if dict(Counter(len(word) for word in table)) != LENGTH_TABLE:
        problems.append("the length table is off")
    if problems:
        sys.exit("; ".join(problems))


HEADER = """\
// Generated by tools/choose_builtin_words.py from SCOWL, the graded word
// lists of the scowl package; edit the script, not this file.
#include "data/BuiltInWords.h"

namespace corvane {

// One word a line, grouped by initial letter.
const std::array<std::string_view, kBuiltInWordCount> kBuiltInWords = {
"""

FOOTER = """\
};

void fillBuiltInWords(WordList& list) {
  list.clear();
  list.reserve(kBuiltInWords.size());
  for (const std::string_view word : kBuiltInWords) {
    list.emplace_back(word);
  }
}

}  // namespace corvane
"""


def render(table):
    lines = [HEADER]
    initial = None
    for word in table:
        if word[0] != initial:
            initial = word[0]
            lines.append(f"    // {initial}\n")
        lines.append(f'    "{word}",\n')
    lines.append(FOOTER)
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", type=Path, default=DEFAULT_SCOWL)
    parser.add_argument("--output", type=Path, default=DEFAULT_OUTPUT)
    args = parser.parse_args()
    table = choose(read_grades(args.scowl))
    check(table)
    args.output.write_text(render(table), encoding="ascii")


if __name__ == "__main__":
    main()
