#include "cards/deck_format.h"
#include "harness/files.h"

TEST(Pairs, OnlyLetteredPairsHaveAnOrder)
{
    EXPECT_TRUE(FormentUnePaire("Lion-2", "lion-1"));
    EXPECT_TRUE(FormentUnePaire("-a", "-B"));
    EXPECT_FALSE(FormentUnePaire("Lion-B", "Lion-A"));
    EXPECT_FALSE(FormentUnePaire("Lion-A", "Lion-2"));
    EXPECT_FALSE(FormentUnePaire("Lion-1", "Lions-2"));
}

TEST(NotesFolders, HaveTheirPrecedence)
{
    const Sandbox box;
    box.file("NotesCartes");
    box.folder("NotesCartes#09");
    EXPECT_EQ(TailleDesNotes(box.root()), std::nullopt);
    box.folder("NotesCartes#15");
    box.link("NotesCartes#10/Cat.txt", box.file("NotesCartes#10/Cat.pdf").path());
    EXPECT_EQ(TailleDesNotes(box.root()), 10);
    EXPECT_EQ(NoteDeLaPaire(DossierDesNotes(box.root(), 10), "cat").name(), "Cat.pdf");
}

TEST(NotesFolders, AreFoundForEveryTextSizeAllowedAndNoOther)
{
    const std::pair<QString, std::optional<int>> cases[] = {
        {"NotesCartes", 0},
        {"NotesCartes#9", 9},
        {"NotesCartes#19", 19},
        {"NotesCartes#8", std::nullopt},
        {"NotesCartes#20", std::nullopt},
    };
    for (const auto& [name, size] : cases) {
        SCOPED_TRACE(name.toStdString());
        const Sandbox box;
        const FileItem folder = box.folder(name);
        EXPECT_EQ(TailleDesNotes(box.root()), size);
        if (size) {
            EXPECT_EQ(DossierDesNotes(box.root(), *size), folder);
        }
    }
}
