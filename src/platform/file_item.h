#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QFile;

namespace platform {

/// The place of a file or folder, which need not exist; or no item at all, which is false and has nothing.
/// An alias is a symbolic link. Only `resolved`, `isRegularFile`, reading and writing follow a final one.
class FileItem {
public:
    /// Tells apart the files that one name has led to: another file put in a file's place is another one.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Identity&) const = default;
    };

    FileItem() = default;
    /// No item unless `path` is absolute.
    explicit FileItem(const QString& path);
    /// No item unless `url` is a "file:" URL.
    static FileItem fromUrl(const QString& url);

    explicit operator bool() const { return !path_.isEmpty(); }
    bool operator==(const FileItem&) const = default;

    const QString& path() const { return path_; }
    QString url() const;
    /// Empty for the root.
    QString name() const;
    /// No item for the root.
    FileItem parent() const;
    /// By its exact name, else by one that differs only in case or Unicode normalisation.
    /// No item for a name that no child can have: empty, ".", ".." or holding a "/".
    FileItem child(const QString& name) const;
    /// Sorted by name; none when the folder cannot be read.
    std::vector<FileItem> children() const;

    bool exists() const;
    bool isFolder() const;
    bool isAlias() const;
    /// Neither a folder, a pipe nor a device.
    bool isRegularFile() const;
    bool isVisible() const { return !name().startsWith(u'.'); }
    /// An alias's target, or no item when it leads nowhere; anything else is itself.
    FileItem resolved() const;
    /// Both exist and are the same thing, through whatever aliases.
    bool isSameAs(const FileItem& other) const;
    /// `other` is this item or lies inside it, through whatever aliases.
    bool holds(const FileItem& other) const;
    /// What the item, or what its alias leads to, is now; nothing when there is nothing there.
    std::optional<Identity> identity() const;

    /// What `readLines` found.
    struct Lines {
        /// Each line that was kept, followed by LF: one block, however many lines there are.
        QByteArray kept;
        /// The lines that were too long, and what lay past the limit.
        int leftOut = 0;
    };

    // These throw Failure.
    /// At most `limit` bytes of a regular file.
    QByteArray read(qint64 limit) const;
    /// The same, and which file was read.
    QByteArray read(qint64 limit, Identity& identity) const;
    /// The lines of a regular file's first `limit` bytes, line ends included, each of at most `longest` bytes
    /// without its end (LF, CR LF or CR): the others are left out, and so is the line that the limit cuts and
    /// whatever lies past it, which is never read.
    Lines readLines(qint64 longest, qint64 limit, Identity& identity) const;
    /// Goes through a hidden temporary file beside the file, or beside what its alias leads to, which takes
    /// its place in one step once it is whole and synced, so that a failure leaves the earlier content whole.
    /// The temporary name is as long whatever the file's name.
    void write(const QByteArray& content) const;
    /// The folder where `write` makes its temporary file: that of what the file's aliases lead to.
    FileItem writtenFolder() const;
    /// Removes a hidden temporary item that a write, a move or an import left when it was cut short, and
    /// nothing else: never one that is still being made, in this process or another. True when it did.
    bool removeLeftover() const;
    void createFolder() const;
    /// Never over an existing item. Across disks it copies under a hidden name beside the destination, which
    /// takes its place once whole and synced; only then does the original go. A failure leaves the original
    /// as it was; a kill may leave the hidden copy, which `removeLeftover` takes.
    void moveTo(const FileItem& destination) const;
    /// Swaps the two in one step. Throws where the disk cannot.
    void exchangeWith(const FileItem& other) const;
    /// A file, an alias (not its target) or an empty folder.
    void remove() const;
    /// Copies everything inside; the aliases of the copy lead where the originals did. Throws at a pipe or a
    /// device.
    void copyTo(const FileItem& destination) const;
    /// Gives the file, or what its alias leads to, the name `destination` too, never over an existing item: a
    /// hard link, whole from the first moment, or where there can be none, a copy. Nothing here writes a file
    /// in place, so the two stay alike until one of them is replaced.
    void duplicateTo(const FileItem& destination) const;

private:
    FileItem exactChild(const QString& name) const;
    void openToRead(QFile& file, Identity& identity) const;

    QString path_;
};

} // namespace platform
