"""The plans of the later timer levels (TimerLevel10 onwards), in the plan format that
make_levels.py describes. Their curve: 10-15 put two hazards together on medium maps, 16-30 use
three on larger maps with several items and tills, 31-40 are the hardest (tight clocks, several
hazards at once, long routes).

Star values come from the level checker's fastest route, or from the committed replay where the
checker cannot decide (people walking, the till picker, the thief), with the margins that
content/levels/README.md states.
"""


def timer_levels(Level):
    """The plans as make_levels' Level objects (passed in, so that this module needs nothing of
    the script that imports it)."""

    def timer(name, plan, three, between, **hazards):
        stars = {"threeStarMinutes": three // 60, "threeStarSeconds": three % 60,
                 "secondsBetweenRatings": between}
        return Level(name, "Timer", plan, stars, **hazards)

    def stand(kind, at, direction="SW", animate=True):
        return {"type": kind, "at": at, "direction": direction, "animate": animate}

    def walk(kind, route, speed=1.0, wait=0.5, loop_back=True):
        return {"type": kind, "route": route, "speed": speed, "wait": wait,
                "loopBack": loop_back}

    return [
        # Puddles on the quick way and people at the crossings: a first taste of two hazards at
        # once.
        timer("TimerLevel10", """
############
#..........#
#....====..#
#..........#
#..====..=.#
#=A.S...=..#
#B....====.#
#..~.....~.#
#kkt..kkT..#
############""", 30, 15,
              npcs=[stand("Shopper", (9, 8), "NW"),
                    stand("Shop_Assistant", (4, 7), "NE")]),
        # A guard paces the shop while two aisle ends swing across the ways down.
        timer("TimerLevel11", """
#############
#........####
#.===.==.####
#..=..Ba....#
#A====S.==.C#
#...........#
#.==.====.=.#
#......b....#
#...kkt..kkT#
#############""", 20, 10,
              aisles=[(2.0, 3.0), (1.5, 4.0)],
              npcs=[walk("Security_Guard", [(1, 5), (11, 5)], speed=0.9, wait=1.0)]),
        # An L-shaped shop with wet patches, and the till that opens is drawn at random.
        timer("TimerLevel12", """
################
#.......########
#.====..########
#.....=.########
#.====..########
#..............#
#..===.B==..==~#
#=S............#
#.C.===..====..#
#.......A.....~#
#kkt.kkT..kkt..#
################""", 55, 15,
              till_picker=True),
        # A tall, narrow shop: a thief strikes at the second item, and people stand in the way back.
        timer("TimerLevel13", """
##########
#........#
#.==.===.#
#........#
#.====...#
#........#
#.====.=C#
#........#
#.===..=.#
#=x.....B#
#...====A#
#.......S#
#kkTxkkt.#
##########""", 40, 15,
              thief="Steal2ndCollectedItem",
              npcs=[stand("Shopper", (1, 11), "NW", animate=False),
                    stand("Shop_Assistant", (8, 7), "SE", animate=False)]),
        # A wide, shallow shop where aisle ends swing over wet floor.
        timer("TimerLevel14", """
################
#..............#
#.===.====..==.#
#...b..........#
#.==..====.===~#
#..C....=....S.#
#......~.......#
#B~.kkT.Aa.kkt.#
################""", 30, 15,
              aisles=[(0.5, 2.5), (1.0, 3.5)]),
        # Two people stroll the aisles, and the till picker may send you to the far end.
        timer("TimerLevel15", """
#############
#....###...C#
#.==.###.==A#
#=..........#
#B.====..==.#
#....=.=.=..#
#.==.===..S.#
#...........#
#kkt.kkT.kkt#
#############""", 35, 15,
              till_picker=True,
              npcs=[walk("Shopper", [(2, 3), (11, 3)], speed=0.6, wait=1.5),
                    walk("Shop_Assistant", [(1, 5), (4, 5)], speed=1.0, wait=1.5)]),
        # A bigger shop: puddles, swinging aisle ends and two people standing in the aisles.
        timer("TimerLevel16", """
###############
#.............#
#.===..===.==.#
#.b...........#
#B====.==.==.~#
#......=.....~#
#.====.====..~#
#......=......#
#.==.====.==..#
#....bA......C#
#...kkT.kkt..S#
###############""", 60, 15,
              aisles=[(0.5, 2.5), (2.0, 3.0)],
              npcs=[stand("Shopper", (1, 6), "SE"),
                    stand("Shop_Assistant", (4, 1), "SW")]),
        # Walkers and wet floor on the way to a till nobody can predict.
        timer("TimerLevel17", """
################
######.........#
######A===.===.#
######.......S.#
######..===....#
#..........=...#
#.===BC===~===.#
#..............#
#.===..===.===.#
#..............#
#..kkt.kkT~.kkt#
################""", 45, 15,
              till_picker=True,
              npcs=[walk("Shopper", [(1, 5), (10, 5)], speed=0.7, wait=1.5),
                    walk("Shop_Assistant", [(1, 7), (14, 7)], speed=0.7, wait=1.0)]),
        # A square hall full of people, walking and standing, with two aisle ends to time.
        timer("TimerLevel18", """
##############
#.......B....#
#..====....=.#
#.......=....#
#.==...==SA=.#
#.......=....#
#b====.A====.#
#........=...#
#.====..====.#
#.........=..#
#a====.==.==.#
#...........C#
#kkT......kkt#
##############""", 40, 15,
              aisles=[(0.0, 4.0), (0.0, 3.5)],
              npcs=[stand("Shopper", (9, 1), "NE"),
                    stand("Shop_Assistant", (7, 7), "NW"),
                    walk("Security_Guard", [(1, 9), (9, 9)], speed=0.7, wait=0.5),
                    walk("Shopper", [(9, 5), (12, 5)], speed=0.8, wait=0.5)]),
        # The thief again, with three landing places, puddles and people in the way.
        timer("TimerLevel19", """
###############
#.............#
#.===.====..=.#
#..S.=........#
#....==.===..x#
#..........=..#
#x====.===...B#
#........x=..~#
#.==..===..==.#
#....C....A...#
#........~....#
#.....kkt..kkT#
###############""", 50, 15,
              thief="Steal2ndCollectedItem",
              npcs=[stand("Shopper", (1, 10), "NW", animate=False),
                    stand("Shop_Assistant", (9, 8), "NW", animate=False)]),
        # A U-shaped shop: the two wings meet at the tills, with aisle ends at every turn.
        timer("TimerLevel20", """
#################
#.....####......#
#.===.####.===..#
#a=b..####...=..#
#.===.####.===..#
#......=.=......#
#..==...==.====.#
#..=...A..AB=...#
#............C.~#
#kkT..bkkt.~S...#
#################""", 30, 15,
              aisles=[(1.5, 2.0), (0.5, 3.0), (1.5, 3.5)],
              npcs=[walk("Shopper", [(4, 7), (11, 7)], speed=0.6, wait=0.5)]),
        # A T-shaped shop: three people and two puddles between you and the drawn till.
        timer("TimerLevel21", """
##############
###........###
###.===....###
###......=.###
###.==..==.###
###......=.###
#.====...===.#
#....=...=B~A#
#..===..==.~.#
#=.....=...S.#
#....===.==..#
#............#
#.kkt.kkTCkkt#
##############""", 50, 15,
              till_picker=True,
              npcs=[stand("Shopper", (8, 10), "NW", animate=False),
                    stand("Shop_Assistant", (8, 9), "SW", animate=False),
                    stand("Security_Guard", (10, 8), "SE", animate=False)]),
        # The thief strikes at a random item this time, in a shop of walkers and wet floor.
        timer("TimerLevel22", """
################
#..............#
#.==..===..==.S#
#..............#
#.===.====..==.#
#.=...........C#
#..===..====...#
#x.............#
#..====...==.=.#
#...==...x.....#
#...~.B.....xA~#
#.kkt...kkT~..A#
################""", 55, 15,
              thief="StealRandomCollectedItem",
              npcs=[walk("Shopper", [(12, 5), (12, 11)], speed=0.6, wait=0.5),
                    walk("Shop_Assistant", [(4, 11), (7, 11)], speed=0.8, wait=1.5)]),
        # Rush hour: people everywhere and two aisle ends to slip past.
        timer("TimerLevel23", """
###############
#.............#
#.====.===.==.#
#........=.=.S#
#.====.===.==.#
#.............#
#.==.===..===.#
#............A#
#.==..==.==...#
#....b....C..=#
#.====B===....#
#.......a....A#
#kkT...kkt.kkt#
###############""", 35, 15,
              aisles=[(0.5, 4.0), (1.5, 4.0)],
              npcs=[stand("Shopper", (13, 5), "NE"),
                    stand("Shop_Assistant", (13, 4), "SW"),
                    walk("Security_Guard", [(11, 7), (11, 11)], speed=0.9, wait=1.0),
                    walk("Shopper", [(8, 5), (8, 9)], speed=1.0, wait=1.5)]),
        # Wet floor, swinging aisle ends, and the till is drawn at the end.
        timer("TimerLevel24", """
#################
#.....A.........#
#..===..====.==.#
#...==....a.=...#
#~====..====.==.#
#...=.....~.....#
#..==.====..===.#
#=.........a..=S#
#.===..===...==.#
#.........AC....#
#kktB~kkt....kkT#
#################""", 70, 15,
              aisles=[(0.0, 3.0), (1.0, 2.5)],
              till_picker=True),
        # A thief in a shop of swinging aisle ends: the stolen item may land far away.
        timer("TimerLevel25", """
################
#.......Sx~#####
#C==..==...#####
#..........#####
#.==.====..#####
#.........~#####
#.===..===.#####
#..a..........x#
#.==B..====.==.#
#.....=.=a.....#
#.===.====..==.#
#....A.........#
#..kkt....kkT..#
################""", 40, 15,
              aisles=[(1.0, 2.5), (1.5, 2.5)],
              thief="Steal2ndCollectedItem"),
        # Sale day: five people and two puddles in a long shop.
        timer("TimerLevel26", """
##################
#................#
#.==..====..====.#
#....=..........~#
#.==.==.==..==..~#
#............=...#
#..==..====...==.#
#=..=.A.........C#
#.==....===S.==..#
#AB..............#
#....kkt.kkt.kkT.#
##################""", 45, 15,
              npcs=[stand("Shopper", (8, 9), "NE"),
                    stand("Shop_Assistant", (10, 7), "NW"),
                    walk("Security_Guard", [(12, 5), (12, 10)], speed=1.2, wait=0.5),
                    walk("Shopper", [(6, 3), (16, 3)], speed=1.2, wait=1.5),
                    walk("Shop_Assistant", [(1, 1), (16, 1)], speed=0.8, wait=0.5)]),
        # Wet floor and two walkers; the till picker closes the first till on you.
        timer("TimerLevel27", """
###############
#.............#
#.==....==..=.#
#.=..=.......=#
#.====..====~.#
#....=..=.....#
#.==.====..==.#
#.=...........#
#.==.====.==..#
#=.......C...A#
#..===.==..==.#
#...=..A....~.#
#.......B.....#
#.kkt.kkT~kktS#
###############""", 50, 15,
              till_picker=True,
              npcs=[walk("Shopper", [(10, 9), (10, 12)], speed=0.7, wait=0.5),
                    walk("Shop_Assistant", [(6, 9), (6, 12)], speed=0.8, wait=1.5)]),
        # Standing crowds, wet floor and a thief who may strike at any item.
        timer("TimerLevel28", """
#################
#######.........#
#######.====.==x#
#######.........#
#######.====....#
#######.=.......#
#..==..==..===..#
#.......~=......#
#..A====...====.#
#.=............S#
#.==B===C.==....#
#...x........x..#
#.kkt..~.~AkkT..#
#################""", 50, 15,
              thief="StealRandomCollectedItem",
              npcs=[stand("Shopper", (8, 8), "NW", animate=False),
                    stand("Shop_Assistant", (8, 11), "SE", animate=False),
                    stand("Security_Guard", (6, 12), "SW", animate=False)]),
        # A long route under three aisle ends with wet floor at the corners.
        timer("TimerLevel29", """
##################
#...............~#
#.===..====..==..#
#.=..=.....==....#
#..===.==..====..#
#.......a.=...b..#
#...~====.===..=.#
#=..............S#
#.==...===..====.#
#.=.C......=.....#
#......b......B..#
#kkTAkkt...kkt~.A#
##################""", 30, 15,
              aisles=[(1.0, 4.0), (0.5, 2.5), (0.0, 2.5)],
              npcs=[stand("Shopper", (4, 1), "SW"),
                    stand("Shop_Assistant", (12, 1), "NE")]),
        # A big square shop: walkers, puddles and aisle ends all the way round.
        timer("TimerLevel30", """
################
#..............#
#..====.==.....#
#.......=......#
#..==.====..==.#
#...a.S..==a...#
#.====..===..=.#
#.........A...C#
#.==.==.==..==B#
#~..........=..#
#A.====..==..=.#
#.........==...#
#..===.==..===~#
#~..b..........#
#..kkt.kkT.kkt.#
################""", 60, 15,
              aisles=[(0.0, 2.5), (0.5, 4.0), (1.0, 2.0)],
              npcs=[walk("Shopper", [(2, 1), (2, 5)], speed=0.7, wait=0.5),
                    walk("Shop_Assistant", [(6, 11), (6, 14)], speed=0.8, wait=1.5)]),
        # A full list of five in a shop that has a bit of everything.
        timer("TimerLevel31", """
##################
#....~...........#
#.===..==.===..=.#
#..b......b...A~C#
#.====...====....#
#...=.........=~.#
#.==..===..====S.#
#................#
#..==.==.====.==.#
#........B=...=..#
#B==..===~.===...#
#....b...........#
#kkt..kkT....Akkt#
##################""", 50, 15,
              aisles=[(0.0, 3.0), (0.5, 2.0), (1.0, 2.0)],
              npcs=[stand("Shopper", (1, 11), "SW"),
                    stand("Shop_Assistant", (1, 8), "SE"),
                    walk("Security_Guard", [(6, 1), (6, 5)], speed=0.8, wait=1.0)]),
        # A long way to every item, then a till drawn at random across the crowd.
        timer("TimerLevel32", """
#################
#...........#####
#A.==...===.#####
#...........#####
#.====..==..#####
#...........#####
#S====..===.#####
#...B....~..#####
#C==..===..~==..#
#..=............#
#.==..====...==.#
#..............~#
#.==....===.==..#
#.........A.....#
#kkt..kkT....kkt#
#################""", 50, 15,
              till_picker=True,
              npcs=[stand("Shopper", (1, 9), "SE", animate=False),
                    stand("Shop_Assistant", (5, 7), "NE", animate=False),
                    walk("Security_Guard", [(10, 7), (10, 11)], speed=1.2, wait=0.5),
                    walk("Shopper", [(1, 5), (11, 5)], speed=1.0, wait=1.5)]),
        # The thief in a wide shop of puddles, with a crowd on the way back.
        timer("TimerLevel33", """
###################
#................x#
#.===.==S===..===.#
#..............=..#
#.===.====..==.==~#
#B...=.....=......#
#..==..====.===..~#
#...A.............#
#.==...==x.==..==.#
#...A...=.x.=.....#
#.................#
#..CkkT~.kkt..kkt.#
###################""", 65, 15,
              thief="Steal2ndCollectedItem",
              npcs=[stand("Shopper", (15, 1), "NW", animate=False),
                    stand("Shop_Assistant", (3, 9), "SW", animate=False)]),
        # Four aisle ends to time and walkers on the long rows.
        timer("TimerLevel34", """
##################
#................#
#..==.===..====..#
#..a.=...........#
#.====.==...====.#
#.............a..#
#.===..==..====..#
#....==....b.....#
#...====..==.B==.#
#......=.....CA.b#
#...====..===....#
#=.=..~..S.=...==#
#........~...A..~#
#kkt.kkT...kkt...#
##################""", 45, 15,
              aisles=[(1.5, 3.0), (1.0, 3.5), (2.0, 2.5), (0.0, 3.5)],
              npcs=[walk("Shopper", [(13, 7), (13, 13)], speed=0.6, wait=0.5),
                    walk("Shop_Assistant", [(8, 7), (8, 13)], speed=0.7, wait=0.5)]),
        # Two wings joined at the front: a crowd, wet floor and a drawn till.
        timer("TimerLevel35", """
####################
#......#####.......#
#.====.#####.====..#
#....=B#####.......#
#.====A#####.====..#
#......#####....=..#
#..===.#####.==..=S#
#.......=...A......#
#.====~..===..==.=.#
#.................C#
#..===..====...===.#
#..................#
#.kkt..~.kkT.kkt...#
####################""", 80, 15,
              till_picker=True,
              npcs=[stand("Shopper", (1, 2), "NE", animate=False),
                    stand("Shop_Assistant", (1, 7), "SE", animate=False),
                    stand("Security_Guard", (15, 1), "SW", animate=False),
                    walk("Shopper", [(1, 5), (6, 5)], speed=1.0, wait=1.0)]),
        # Five items, three walkers and a thief who may strike at any of them.
        timer("TimerLevel36", """
#################
#...............#
#.==..====..===.#
#...............#
#C==..==..====..#
#...............#
#.==...==.====..#
#.............=A#
#.==.====...==..#
#...=........x=B#
#.===..==.===...#
#....=..........#
#S====.====..==.#
#...x~....~=~..A#
#............B..#
#.kktx.kkT.kkt..#
#################""", 45, 15,
              thief="StealRandomCollectedItem",
              npcs=[walk("Shopper", [(1, 5), (15, 5)], speed=1.2, wait=1.0),
                    walk("Shop_Assistant", [(1, 13), (10, 13)], speed=0.9, wait=0.5),
                    walk("Security_Guard", [(1, 11), (4, 11)], speed=0.7, wait=1.0)]),
        # Everything at once on a long route: the clock is tight.
        timer("TimerLevel37", """
###################
#.................#
#.===.===...==.b..#
#.....a...b......=#
#.====.===..==..=.#
#....=............#
#.====..==.====...#
#......A......A...#
#..===....====..=.#
#.=......=.....C..#
#.==...===.~==....#
#.......=.B...~...#
#...~~.B.....a....#
#kkt.....kkT..Skkt#
###################""", 80, 15,
              aisles=[(2.0, 3.5), (2.0, 3.0), (0.0, 2.0), (2.0, 3.5)],
              npcs=[stand("Shopper", (8, 7), "NE"),
                    stand("Shop_Assistant", (10, 9), "NW"),
                    walk("Security_Guard", [(14, 12), (17, 12)], speed=0.9, wait=1.5),
                    walk("Shopper", [(9, 11), (17, 11)], speed=1.0, wait=1.0)]),
        # Aisle ends and walkers, and the drawn till may be the far one.
        timer("TimerLevel38", """
##################
#######.........~#
#######..====..=.#
#######.......b..#
#######~====..==.#
#######.........~#
#######...==..==A#
#...=..........S.#
#.==..====.===...#
#.........=......#
#.===..==.====...#
#...b.=..=.......#
#.==..====..==...#
#........B..b....#
#.Ckkt.kkT...Akkt#
##################""", 55, 15,
              aisles=[(2.0, 3.0), (1.5, 4.0), (2.0, 2.0)],
              till_picker=True,
              npcs=[walk("Shopper", [(13, 1), (13, 7)], speed=1.0, wait=1.5),
                    walk("Shop_Assistant", [(9, 14), (13, 14)], speed=0.7, wait=0.5)]),
        # A thief in the busiest shop yet.
        timer("TimerLevel39", """
####################
#.................~#
#.===..===..====.=A#
#..................#
#..====.==..==..==.#
#.........=.=...a..#
#.====.===B..==.==.#
#.=.=........b.....#
#...===.====.==..=.#
#.==.........=.....#
#x==.a===....==..=.#
#....=............x#
#S......x...~...~..#
#.Ckkt....kkT.kktA.#
####################""", 65, 15,
              aisles=[(1.0, 4.0), (0.0, 3.5), (1.5, 2.0)],
              thief="Steal2ndCollectedItem",
              npcs=[stand("Shopper", (1, 7), "SW", animate=False),
                    stand("Shop_Assistant", (18, 6), "SW", animate=False),
                    stand("Security_Guard", (8, 9), "NW", animate=False)]),
        # The last shop: five items, every kind of trouble and no time to lose.
        timer("TimerLevel40", """
####################
#................~.#
#.====...===..==.S.#
#...=....=...=.=...#
#C====..===.===.==.#
#...b..............#
#.====..====.===...#
#...=.......a..=...#
#..====....==.==.=.#
#.=.......=.=......#
#~====.==...===....#
#......=...=.......#
#.==.====..====b.=.#
#B.~.B.=..==.A....=#
#.............a....#
#..~kktAkkT..kkt...#
####################""", 55, 15,
              aisles=[(0.5, 3.0), (1.5, 3.5), (1.5, 3.0), (2.0, 3.5)],
              npcs=[stand("Shopper", (1, 15), "NW"),
                    stand("Shop_Assistant", (1, 9), "SW"),
                    walk("Security_Guard", [(9, 7), (9, 14)], speed=0.6, wait=1.0),
                    walk("Shopper", [(6, 1), (6, 7)], speed=1.2, wait=0.5),
                    walk("Shop_Assistant", [(1, 13), (6, 13)], speed=0.9, wait=1.0)]),
    ]
