#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "level/InputDetection/InputDirection.h"
#include "level/Items/ItemId.h"
#include "scenes/LevelMap.h"

namespace levelsupport {

// A cell of the level's grid: x runs north-east, y north-west, both from 0.
struct Cell {
    int x = 0;
    int y = 0;
};

// The standing point of a cell in the world, computed the way the map reader
// places the shopper, items and tills, so that positions compare exactly.
engine::Vector3 StandingPoint(Cell cell);

// Writes a small level map in memory, as the map editor would, on the real
// supermarket tileset of the content folder, and reads it through the real
// map reader. Cells are given in grid terms; the maker turns them into map tiles.
class LevelMapMaker {
public:
    // The level's id names the scene too; its mode follows the id unless set.
    explicit LevelMapMaker(std::string levelId = "TimerLevel1");

    LevelMapMaker& Walkable(const std::vector<Cell>& cells);
    LevelMapMaker& WalkableRectangle(int width, int height);
    LevelMapMaker& Shopper(Cell cell, Assets::Scripts::InputDetection::InputDirection facing =
                                          Assets::Scripts::InputDetection::InputDirection::SW);
    LevelMapMaker& Item(Cell cell,
                        Assets::Scripts::Items::ItemId kind = Assets::Scripts::Items::ItemId::A);
    LevelMapMaker& Till(Cell cell, bool first = false);
    // A candidate of the till picker ("TillPicker" layer), on a till's cell.
    LevelMapMaker& TillPickerCandidate(Cell cell);
    // A "TillPicker" layer even without candidates.
    LevelMapMaker& TillPickerLayer();
    // A puddle on a cell ("Spillages" layer).
    LevelMapMaker& Spillage(Cell cell);
    // A swinging aisle ("SwingingAisles" layer); type as the map writes it.
    LevelMapMaker& SwingingAisle(Cell cell, const std::string& type = "SwingAbove",
                                 float initialDelay = 0.0f, float swingDelay = 4.0f);
    // A thief ("Thief" layer) with its steal type as the map writes it and the
    // cells where the item it steals may land; cells off the rectangle are allowed
    // so that faults can be made.
    LevelMapMaker& Thief(const std::string& stealType, const std::vector<Cell>& candidates);
    // A person standing on a cell ("NPCs" layer); type and facing as the map writes them.
    LevelMapMaker& StandingNPC(Cell cell, const std::string& type = "Shopper",
                               const std::string& direction = "SW", bool animate = true,
                               bool pauseable = true);
    // A person walking a route of waypoints (a polyline in "NPCs"), starting on the first.
    struct Route {
        std::vector<Cell> waypoints;
        bool loopBack = false;
        float speed = 1.0f;
        float wait = 0.0f;
        bool pauseable = true;
        std::string type = "Shopper";
    };
    LevelMapMaker& WalkingNPC(const Route& route);
    // A flight of the intro camera between two world points, then its rest in seconds.
    LevelMapMaker& CameraTrack(engine::Vector2 from, engine::Vector2 to, float delay,
                               int zoom = 15);
    LevelMapMaker& Mode(const std::string& gameMode);
    LevelMapMaker& ThreeStarTime(int minutes, int seconds, int secondsBetweenRatings);
    LevelMapMaker& MoveCounts(int threeStars, int twoStars, int oneStar);
    LevelMapMaker& Phone(bool on);
    LevelMapMaker& Debug(bool on);

    const std::string& LevelId() const { return levelId_; }
    // The map as the editor saves it.
    std::string Json() const;
    // The map read by the real reader; a refused map fails the test and is empty.
    std::optional<scenes::LevelMap> Read() const;
    // Why the real reader refuses the map (the file, then every fault); empty when it reads it.
    std::string Refusal() const;

private:
    struct Placed {
        Cell cell;
        std::string kind;  // the item's kind, "first" for the first till
    };
    struct Aisle {
        Cell cell;
        std::string type;
        float initialDelay;
        float swingDelay;
    };
    struct Track {
        engine::Vector2 from;
        engine::Vector2 to;
        float delay;
        int zoom;
    };

    std::string levelId_;
    std::string gameMode_;
    std::vector<Cell> walkable_;
    Cell shopper_;
    Assets::Scripts::InputDetection::InputDirection facing_ =
        Assets::Scripts::InputDetection::InputDirection::SW;
    std::vector<Placed> items_;
    std::vector<Placed> tills_;
    std::vector<Cell> tillPicker_;
    bool tillPickerLayer_ = false;
    struct Person {
        Cell cell;
        std::string type;
        std::string direction;
        bool animate;
        bool pauseable;
    };
    std::vector<Person> standing_;
    std::vector<Route> walking_;
    std::vector<Cell> spillages_;
    std::vector<Aisle> aisles_;
    std::vector<Track> tracks_;
    std::optional<std::string> thiefStealType_;
    std::vector<Cell> thiefCandidates_;
    int threeStarMinutes_ = 0;
    int threeStarSeconds_ = 30;
    int secondsBetweenRatings_ = 10;
    int threeStarCount_ = 30;
    int twoStarCount_ = 40;
    int oneStarCount_ = 50;
    bool phone_ = true;
    bool debug_ = false;
};

}  // namespace levelsupport
