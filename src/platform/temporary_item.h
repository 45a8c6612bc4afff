// The hidden items that a save, a move or an import makes before they take their place, and the clearing
// away of those that a killed program left.
#pragma once

#include "platform/file_item.h"

#include <QString>

namespace platform {

/// What a hidden temporary item is made for; its name says so.
enum class TemporaryPurpose { save, move, import };

/// A fresh name for one, which no other item is likely to have.
QString temporaryName(TemporaryPurpose purpose);

/// One in a folder, locked from before it holds anything until it has gone or taken another name, so that
/// no clearing away takes it while it is made, in this process or another.
class HeldTemporary {
public:
    enum class Kind { file, folder };

    /// Throws when none can be made in `folder`, which ends with "/".
    HeldTemporary(const QString& folder, TemporaryPurpose purpose, Kind kind);
    /// Removes it, unless it has taken another name.
    ~HeldTemporary();
    HeldTemporary(const HeldTemporary&) = delete;
    HeldTemporary& operator=(const HeldTemporary&) = delete;

    /// Empty once it has taken another name.
    const QString& path() const { return path_; }
    int descriptor() const { return descriptor_; }
    /// It has taken another name, under which it is no longer ours to remove; it stays locked until it goes.
    void renamed() { path_.clear(); }

private:
    void discard();

    QString path_;
    int descriptor_ = -1;
    Kind kind_;
};

/// A whole copy of an item, synced to disk, held in `folder` as a temporary.
class TemporaryCopy {
public:
    /// Throws when it cannot be made whole.
    TemporaryCopy(const FileItem& original, const QString& folder, TemporaryPurpose purpose);

    FileItem item() const { return FileItem(held_.path()); }
    /// Once the copy has taken `destination`'s name.
    void renamed() { held_.renamed(); }

private:
    HeldTemporary held_;
};

/// Syncs a folder's list of names, so that a rename or a removal in it lasts. A failure undoes nothing.
void syncFolder(const QString& folder);

} // namespace platform
