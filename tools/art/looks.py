"""The supermarket looks: one palette per look. Every tile of a look is drawn from these colours,
so a new look is a new entry here."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Look:
    name: str  # the look's prize name, also the tileset's file name
    floor_a: str
    floor_b: str
    grout: str
    shelf: str  # shelf body
    shelf_back: str  # the dark panel behind the goods
    accent: str  # shelf header strip, wall stripe
    accent2: str  # second accent (signs, posters)
    wall: str
    wall_base: str
    till: str  # counter body
    till_top: str
    belt: str
    glass: str
    background: str  # camera and loading-screen background (UI theme)
    menu: str  # tint of menu images (UI theme)


LOOKS = [
    Look(
        name="VuzizSupermarket",
        floor_a="#f4ead8",
        floor_b="#e9dcc4",
        grout="#d6c6aa",
        shelf="#58c4b8",
        shelf_back="#3d8f8c",
        accent="#ff7a5c",
        accent2="#ffd45c",
        wall="#bfe6d8",
        wall_base="#4f9f92",
        till="#ff8c6b",
        till_top="#e8eef2",
        belt="#4b4a63",
        glass="#9fd8f5",
        background="#2e4b57",
        menu="#3bb3a8",
    ),
    Look(
        name="ZerovuSupermarket",
        floor_a="#e3e8f2",
        floor_b="#d2d9e8",
        grout="#b9c2d6",
        shelf="#f6a33c",
        shelf_back="#b86f2a",
        accent="#5b7fd6",
        accent2="#ffffff",
        wall="#d9cdf0",
        wall_base="#7d68b8",
        till="#6f8fe0",
        till_top="#f2f2f2",
        belt="#3e3a52",
        glass="#b5e2f7",
        background="#3a3357",
        menu="#f29b38",
    ),
    Look(
        name="VazadoSupermarket",
        floor_a="#dff0cf",
        floor_b="#cce5b8",
        grout="#b1d09a",
        shelf="#e8605a",
        shelf_back="#a33f45",
        accent="#ffd45c",
        accent2="#5fb8e8",
        wall="#fbe3b0",
        wall_base="#c98a4b",
        till="#ffc94a",
        till_top="#f4f1ea",
        belt="#46405a",
        glass="#a8dcf2",
        background="#3f2f3a",
        menu="#e85f5a",
    ),
]
