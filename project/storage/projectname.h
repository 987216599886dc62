#pragma once

#include <QString>

#include <functional>

// The one gate for names that come from outside (the interface, archives, file hand-overs) before they become
// paths in the projects tree. Every operation that deletes, renames, copies or moves an entry of the tree resolves
// its target here, so that no name can reach above or beside the directory it belongs to.
// Stateless; any thread.
class ProjectName
{
public:
    enum Verdict {
        Valid,
        Empty,
        DotOrDotDot,     // "." or ".."
        Hidden,          // begins with "." (markers and staging entries of the tree are hidden)
        Separator,       // holds "/" or "\"
        ControlCharacter, // NUL or another character below U+0020, or U+007F
        TooLong          // over 255 bytes in UTF-8, the limit of one name on the file systems we run on
    };

    // The longest name, in UTF-8 bytes, that one directory entry may have on the file systems we run on.
    static constexpr int kMaxBytes = 255;

    static Verdict check(const QString &name);
    static bool isValid(const QString &name) { return check(name) == Valid; }

    // A folder of the projects tree relative to "Projects": empty for the top level, else valid names joined by
    // "/" (no empty, "." or ".." component, no leading or trailing "/").
    static bool isValidFolder(const QString &folder);

    // Whether path names an entry directly inside directory (both resolved through symbolic links up to the
    // entry's parent; the entry itself is not followed) whose name is valid. The directory itself is never its
    // own child.
    static bool isDirectChild(const QString &directory, const QString &path);

    // base followed by ending, with base cut at a character boundary (never inside a UTF-8 sequence or a
    // surrogate pair) so that the whole takes at most maxBytes bytes in UTF-8; empty when not even one character
    // of base fits.
    static QString fitted(const QString &base, const QString &ending, int maxBytes = kMaxBytes);

    // The first free name of the free-name rule: base + ending, then base + " (1)" + ending, base + " (2)" +
    // ending, ... for which taken is false, each one fitted into maxBytes, so that a long base still gets its
    // number (the base is shortened instead). Empty when even "(n)" and ending alone would not fit.
    using TakenTest = std::function<bool(const QString &name)>;
    static QString firstFree(const QString &base, const QString &ending, const TakenTest &taken,
                             int maxBytes = kMaxBytes);
    // firstFree with no ending and taken meaning: an entry of that name (a link too) exists in directory.
    static QString firstFreeIn(const QString &directory, const QString &base);
};
