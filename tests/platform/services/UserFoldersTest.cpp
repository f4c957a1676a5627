/*
 * Feeds UserFolders::named the text of a folder settings file, with /home/ana as the home, and
 * compares the path it finds. A value counts when it is quoted and is either absolute or begins
 * with $HOME as a whole name, so $HOMEX is refused.
 */
#include "platform/services/UserFolders.h"

#include <gtest/gtest.h>

using perico::UserFolders;

TEST(UserFolders, TheDocumentsFolderIsReadAsXdgUserDirReadsIt) {
    struct Case {
        const char* what;
        const char* file;
        // Empty when no line gives a usable path.
        std::optional<std::filesystem::path> found;
    };
    const Case cases[] = {
        {"under the home", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", "/home/ana/Documentos"},
        {"an absolute path", "XDG_DOCUMENTS_DIR=\"/datos/docs\"\n", "/datos/docs"},
        {"the home itself", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/ana"},
        {"an escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/Mis \\\"docs\\\"\"\n", "/home/ana/Mis \"docs\""},
        {"the last line wins", "XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n",
         "/home/ana/b"},
        {"comments and other folders", "# XDG_DOCUMENTS_DIR=\"$HOME/no\"\nXDG_MUSIC_DIR=\"$HOME/Música\"\n",
         std::nullopt},
        {"a relative path", "XDG_DOCUMENTS_DIR=\"Documentos\"\n", std::nullopt},
        {"no quotes", "XDG_DOCUMENTS_DIR=$HOME/Documentos\n", std::nullopt},
        {"another variable", "XDG_DOCUMENTS_DIR=\"$HOMEX/d\"\n", std::nullopt},
        {"a command is text, never run", "XDG_DOCUMENTS_DIR=\"/tmp/$(rm -rf ~)\"\n", "/tmp/$(rm -rf ~)"},
    };
    // With two matching lines, $HOME/a and then $HOME/b, the result is /home/ana/b.
    for (const Case& c : cases)
        EXPECT_EQ(UserFolders::named(c.file, "DOCUMENTS", "/home/ana"), c.found) << c.what;
}
