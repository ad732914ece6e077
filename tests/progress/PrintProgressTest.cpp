/*
 * Tests PrintProgress, which writes the saved tree of a data folder to a stream as JSON plus a
 * newline. A missing folder or an unreadable file must print a new player's tree and leave the
 * disk untouched.
 */
#include "progress/SavedData/PrintProgress.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SampleTree.h"
#include "TestFolder.h"
#include "engine/core/Log.h"
#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace {

using namespace Assets::Scripts::SavedData;
using progress_tests::TestFolder;

std::string Printed(const std::filesystem::path& folder) {
    std::ostringstream out;
    // Checks the exit code for every caller; EXPECT is needed since ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_EQ(PrintProgress(folder, out), 0);
    return out.str();
}

TEST(PrintProgress, PrintsTheSavedTree) {
    TestFolder folder;
    SavedDataScriptableObject holder(SavedDataConstants::ForDataFolder(folder.Path()));
    holder.SetRuntimeValue(progress_tests::SampleTree());
    ASSERT_FALSE(SavedDataWriter(holder).Save());
    const std::string printed = Printed(folder.Path());
    EXPECT_EQ(printed, SavedDataJson::Write(progress_tests::SampleTree()) + "\n");
    EXPECT_EQ(*SavedDataJson::Read(printed), progress_tests::SampleTree());
}

TEST(PrintProgress, PrintsANewPlayersTreeAndWritesNothing) {
    const std::string defaults = SavedDataJson::Write(SavedDataModel()) + "\n";
    TestFolder folder;
    engine::LogCapture log;
    EXPECT_EQ(Printed(folder / "not-there"), defaults);
    EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));

    progress_tests::WriteText(folder / SavedDataConstants::kFileName, "garbage!");
    EXPECT_EQ(Printed(folder.Path()), defaults);
    // Loading the game would move such a file aside. Printing must not, so both its name and its
    // contents are checked.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{SavedDataConstants::kFileName});
    EXPECT_EQ(progress_tests::ReadText(folder / SavedDataConstants::kFileName), "garbage!");
    EXPECT_TRUE(log.Contains("could not be decrypted"));
}

}  // namespace
