"""The plans of MoveCountLevel7 to MoveCountLevel25, read by make_levels.py (its docstring
explains the characters). Move-count levels remove puddles and people as they start, so these
puzzles are made of stopping points, shelves as walls, decoy tills and swinging aisles, with the
till picker in MoveCountLevel20 and the thief in MoveCountLevel21; the curve climbs from medium
shops (7-12) through larger ones with more items and tills (13-20) to long routes with few spare
moves (21-25). Star values follow the margins of content/levels/README.md: three stars for the
fewest swipes that surely win (the checker's, plus what a draw can add), each star less a third
of them again (rounded up)."""


def stars(fewest):
    """Three stars for the fewest swipes, each star less a third of them again."""
    step = -(-fewest // 3)
    return {"threeStarCount": fewest, "twoStarCount": fewest + step,
            "oneStarCount": fewest + 2 * step}


def movecount_levels(Level):
    return [
        # Lone shelf ends stand in the open floor like stepping stones: the only places to stop.
        Level("MoveCountLevel7", "MoveCount", """
###########
#..=......#
#.=.......#
#..A..=...#
#.=..S.C..#
#...=....=#
#=....===.#
#.........#
#.B..kkT..#
###########""", stars(9), phone=False),
        # A long low shop: two aisles swing across its lanes, a closed till beside the open one.
        Level("MoveCountLevel8", "MoveCount", """
################
#.....A.==...==#
#===.=.....C.a=#
#.====B.a.....=#
#......S..==...#
#....Tkk..tkk..#
################""", stars(9), phone=False, aisles=[(0.0, 3.0), (1.5, 3.0)]),
        # An L-shaped shop: one item waits in the back room, far from the tills.
        Level("MoveCountLevel9", "MoveCount", """
###############
#.......#######
#...==.=#######
#.....B=#######
#.......#######
#....=.......=#
#=.......=A.S.#
#.....====....#
#tkk...TkkC...#
###############""", stars(10), phone=False),
        # Pillars everywhere and four items, two of them side by side by a wall.
        Level("MoveCountLevel10", "MoveCount", """
############
#...=......#
#.A....===.#
#......=..C#
#==.....=..#
#=AB.......#
#.....=...=#
#=..S...=..#
#..=.......#
#....==....#
#kkT.tkk...#
############""", stars(11), phone=False),
        # Runs of shelving cross the floor; two aisles swing in its front half.
        Level("MoveCountLevel11", "MoveCount", """
#############
#.....====..#
#...=.......#
#====...B...#
#...=..SC..=#
#..........=#
#.......b=.=#
#....a...=..#
#.====......#
#.kkt..kkT.A#
#############""", stars(11), phone=False, aisles=[(0.0, 3.0), (1.5, 3.0)]),
        # A narrow nook at the back of a wide shop holds one item: the way in is the puzzle.
        Level("MoveCountLevel12", "MoveCount", """
##############
#####====#####
#####....#####
#####..A.#####
#.....=....B.#
#.==..=......#
#.......=.S.=#
#.====.......#
#............#
#Tkk..kkt.AC.#
##############""", stars(12), phone=False),
        # Three tills in a row, the open one between the closed ones, and four items spread wide.
        Level("MoveCountLevel13", "MoveCount", """
##############
#............#
#..B.====....#
#C...A....=..#
#...=..=..=.=#
#...=..=.==..#
#........==..#
#.....=..==..#
#....S.....==#
#....=.....=.#
#kkt.kkTAtkk.#
##############""", stars(13), phone=False),
        # A wide, shallow promenade: long shelf runs, one aisle, three tills and one of them open.
        Level("MoveCountLevel14", "MoveCount", """
##################
#===........A.=..#
#...B===......===#
#......S.====.=..#
#.====...........#
#...........a....#
#kkT..Ctkk.A.kkt.#
##################""", stars(13), phone=False, aisles=[(0.0, 3.0)]),
        # A tall, narrow shop of pillars: the items in its back half, the open till at the foot.
        Level("MoveCountLevel15", "MoveCount", """
###########
#..=......#
#.....==..#
#...A....=#
#......==.#
#.A.......#
#B...=.=..#
#......C.=#
#....==...#
#.=S......#
#.=.=.=...#
#.....=...#
#..=......#
#.tkk.kkT.#
###########""", stars(14), phone=False),
        # Three swinging aisles among long shelf runs; the stops near them must wait for the swing.
        Level("MoveCountLevel16", "MoveCount", """
################
#=.a=.A........#
#=..=......b.=.#
#.......====.=.#
#..=.......B...#
#..=.....==....#
#.==.====.=....#
#.=A......=S...#
#.=...=.......=#
#....b=......C=#
#tkk..kkT.kkt..#
################""", stars(15), phone=False, aisles=[(0.0, 3.0), (1.0, 3.0), (2.0, 3.0)]),
        # A dense forest of single shelves: many stops, few of them useful.
        Level("MoveCountLevel17", "MoveCount", """
#############
#.=......===#
#......=...C#
#..A==....B.#
#....=...=..#
#.......=.=.#
#...===...=.#
#=......B.=.#
#..===......#
#.S...A..=..#
#.=.=...=...#
#..Tkk..kkt.#
#############""", stars(15), phone=False),
        # A shop narrowed at the back: five items, three tills and two aisles.
        Level("MoveCountLevel18", "MoveCount", """
#################
#####.....SA#####
#####...=...#####
#####...=.=.#####
#..a...==.=C....#
#..=B.....=...=.#
#..A.....a==..==#
#....=...=..=.=.#
#=..............#
#..TkkBtkk.tkk..#
#################""", stars(16), phone=False, aisles=[(0.5, 2.5), (1.5, 2.5)]),
        # A big square shop with five items far apart.
        Level("MoveCountLevel19", "MoveCount", """
###############
#.====........#
#=A...=.......#
#.....C....=..#
#........=.==.#
#.=.B.........#
#=........===.#
#=..==.......=#
#=..S=B...=..=#
#.......=...==#
#.A...=....==.#
#.....=.....=.#
#kkT..kkt.tkk.#
###############""", stars(16), phone=False),
        # The till picker: the middle till closes as the shopper reaches it with every item and
        # the show opens one of the two outer ones, each four swipes away, so the stars allow
        # the checker's 14 swipes to the first till and four more.
        Level("MoveCountLevel20", "MoveCount", """
###############
#######=...=C.#
#######AS..=..#
#######....=..#
#######..=..=.#
#######.....=A#
#....=B.......#
#.......=B....#
#.=....==....=#
#.=.=.===....=#
#.............#
#.tkk.kkT.kkt.#
###############""", stars(14 + 4), phone=False, till_picker=True),
        # The thief: it takes an item as the second one is collected and drops it at the foot of
        # the shop, beside the west wall or in the middle. The stars are the fewest swipes that win
        # wherever it lands (20; 17 if nothing were stolen), taking the second item where a slide
        # ends so that the rest of the route can be chosen after the landing.
        Level("MoveCountLevel21", "MoveCount", """
################
#..........=...#
#...=..=...=...#
#=..=.==..A=..A#
#..B...=.......#
#......B...=..=#
#..=..........=#
#.==.==S......=#
#.=....C=...==.#
#.........===..#
#x..b====x..==.#
#..b...........#
#Tkk.tkk.kkt...#
################""", stars(20), phone=False, aisles=[(0.0, 3.0), (1.5, 3.0)],
              thief="Steal2ndCollectedItem"),
        # The widest shop: four tills along the front and long runs to slide past.
        Level("MoveCountLevel22", "MoveCount", """
###################
#==........A==....#
#...A.=.=.......==#
#.....=.=.........#
#.....=.=..==...S.#
#.....C....==B.=B.#
#====......=...=..#
#...====...=...=..#
#kkt..kkt.kkt.kkT.#
###################""", stars(18), phone=False),
        # A tall, narrow shop: items from the back wall to the front, the open till in the middle.
        Level("MoveCountLevel23", "MoveCount", """
#############
#..=..C=....#
#.......A...#
#...........#
#=.........=#
#..........=#
#......==...#
#.=.......=.#
#.=B......=.#
#.=.....====#
#..=..=..S.=#
#..=.=.=..B=#
#....=......#
#.......A...#
#tkk.Tkk.tkk#
#############""", stars(20), phone=False),
        # A maze of short runs, three aisles and four tills: a long route with few spare moves.
        Level("MoveCountLevel24", "MoveCount", """
##################
#.=..............#
#.=...=..........#
#.=...=...=.=....#
#....==.A..A.....#
#.....b....S.=..a#
#......B==...==.=#
#...........=..=.#
#.....=.......C..#
#....B....==.=...#
#a........=..=...#
#..===.......=...#
#Tkk.kkt..tkk.kkt#
##################""", stars(22), phone=False, aisles=[(0.0, 3.0), (1.0, 3.0), (2.0, 3.0)]),
        # The finale: an L-shaped shop with three aisles, four tills and the longest route.
        Level("MoveCountLevel25", "MoveCount", """
#################
######B.a.......#
######...===....#
######.........A#
######......===.#
#.......=.=.....#
#.S.=====.......#
#..=..=.=...=...#
#.C=..=...===...#
#.b.........=...#
#.=.B..=...A....#
#........a......#
#kkt.kkt.kkt.kkT#
#################""", stars(25), phone=False, aisles=[(0.0, 3.0), (1.0, 3.0), (2.0, 3.0)]),
    ]
