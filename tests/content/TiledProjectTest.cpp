// The designers' Tiled project offers every object the shipped maps use, with
// the properties and types the maps give them: a map object whose class or
// property the project lacks would be typed by hand, and a mismatch in type
// would make the editor rewrite the property on the next save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using nlohmann::json;
const std::filesystem::path kLevels = std::filesystem::path(PLENKOR_DEFAULT_CONTENT_DIR) / "levels";

// Parses without exceptions: a missing or malformed file gives a discarded value, which is neither
// object nor array, so the asserts in SetUp catch it. For a map, the later at() throws and fails
// the test.
json Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

// Loads the project afresh for each test into two lookup tables, which the tests only read. A
// failed ASSERT in SetUp keeps the test body from running.
class TiledProject : public ::testing::Test {
protected:
    void SetUp() override {
        const json project = Read(kLevels / "plenkor.tiled-project");
        ASSERT_TRUE(project.is_object());
        // The project names its object types file relative to the levels folder.
        const json types = Read(kLevels / project.value("objectTypesFile", ""));
        ASSERT_TRUE(types.is_array()) << "the project's object types file does not read";
        for (const json& type : project.at("propertyTypes")) {
            // Property types other than enums are skipped, so a property that refers to one fails
            // the enum lookups below.
            if (type.at("type") == "enum") {
                enums_[type.at("name")] = type.at("values").get<std::set<std::string>>();
            }
        }
        for (const json& type : types) {
            classes_[type.at("name")] = type.at("properties");
        }
    }

    // The declared property of a class, or null.
    const json* Declared(const std::string& kind, const std::string& name) const {
        // Null means either an unknown class or an unknown property. Otherwise the pointer leads
        // into classes_ and stays valid as long as that map is not changed.
        const auto found = classes_.find(kind);
        if (found == classes_.end()) {
            return nullptr;
        }
        for (const json& property : found->second) {
            if (property.at("name") == name) {
                return &property;
            }
        }
        return nullptr;
    }

    // Enum name to its permitted values.
    std::map<std::string, std::set<std::string>> enums_;
    // Class name to its JSON array of declared properties; if a class appears twice, the later one
    // wins.
    std::map<std::string, json> classes_;
};

TEST_F(TiledProject, EveryDefaultIsOfItsTypeAndEveryEnumIsDeclared) {
    for (const auto& [kind, properties] : classes_) {
        for (const json& property : properties) {
            const std::string where = kind + "." + property.value("name", "?");
            const std::string type = property.at("type");
            const json& value = property.at("value");
            if (type == "bool") {
                EXPECT_TRUE(value.is_boolean()) << where;
            } else if (type == "int") {
                // A default of 3.0 fails here, because JSON numbers written with a fraction are
                // not integers.
                EXPECT_TRUE(value.is_number_integer()) << where;
            } else if (type == "float") {
                // Accepts whole numbers as well, since a float default may be written as 3.
                EXPECT_TRUE(value.is_number()) << where;
            } else {
                // Only these four types are allowed; another one stops the test here.
                ASSERT_EQ(type, "string") << where;
                EXPECT_TRUE(value.is_string()) << where;
            }
            if (property.contains("propertytype")) {
                // An enum property keeps its value as a string, which must be one of the enum's
                // values. The ASSERT comes before found is dereferenced.
                const auto found = enums_.find(property.at("propertytype"));
                ASSERT_NE(found, enums_.end()) << where << " names an enum the project lacks";
                EXPECT_TRUE(found->second.contains(value.get<std::string>())) << where;
            }
        }
    }
}

TEST_F(TiledProject, EveryShippedMapObjectHasItsClassAndPropertiesInTheProject) {
    int maps = 0;
    // Looks only at maps directly in the levels folder, not in subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(kLevels)) {
        if (entry.path().extension() != ".tmj") {
            continue;
        }
        ++maps;
        const json map = Read(entry.path());
        const std::string file = entry.path().filename().string();
        for (const json& layer : map.at("layers")) {
            if (layer.at("type") != "objectgroup") {
                continue;
            }
            for (const json& object : layer.at("objects")) {
                // The class is accepted under either key, with "class" taking precedence over
                // "type".
                const std::string kind = object.value("class", object.value("type", ""));
                const std::string where = file + " " + layer.value("name", "") + " object " +
                                          std::to_string(object.value("id", 0)) + " (" + kind + ")";
                // The check carries on after an unknown class, so each property of that object is
                // reported as undeclared too.
                EXPECT_TRUE(classes_.contains(kind)) << where << ": the project has no such class";
                for (const json& property : object.value("properties", json::array())) {
                    const std::string name = property.at("name");
                    const json* declared = Declared(kind, name);
                    if (declared == nullptr) {
                        ADD_FAILURE() << where << ": the project does not declare " << name;
                        // Skips the comparisons below, which need a declaration to read from.
                        continue;
                    }
                    EXPECT_EQ(property.at("type"), declared->at("type")) << where << " " << name;
                    if (declared->contains("propertytype")) {
                        // at() throws if the enum itself is undeclared, which ends this test; the
                        // test of the defaults reports that case by name.
                        const auto& values = enums_.at(declared->at("propertytype"));
                        EXPECT_TRUE(values.contains(property.at("value").get<std::string>()))
                            << where << " " << name << " = " << property.at("value");
                    }
                }
            }
        }
    }
    // Guards against passing with no map read at all.
    EXPECT_GT(maps, 0);
}

}  // namespace
