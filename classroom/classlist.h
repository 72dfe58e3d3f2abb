// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class list: the children who play from a program folder, each a first name and
// a sign (an emoji a child who cannot read recognises). It lives in the program
// folder as "classe.txt", so every computer playing from that folder (a school's
// network share too) has the same class.
//
// The file is our own small text format, UTF-8, one child a line:
//   tessellino-class 1
//   <id> TAB <sign> TAB <first name> [TAB <more fields>...]
// The id may be followed, after a blank, by the child's own practice settings:
//   <id> hard_words=true most_syllables=2
// (most_syllables=0: the whole folder). A line with a fourth field would be passed
// over by an older program, and the child gone from its signs page; this one it reads
// as the same child, taking the first 36 characters of the field as the id (Qt's
// QUuid::fromString), and its rewrite leaves the settings out.
// The id never changes, so a renamed child keeps their results; lines starting with
// '#' and empty lines are passed over. Fields after the first name are kept as they
// are (`Child::more`), for settings of a child that later versions add. A rewrite
// keeps comments, blank lines and every line it could not read as they are: the
// teacher's file never loses a line, but for the lines that belong to a child who
// leaves the list (a line repeating their id, the comment lines right above their
// line), which leave with them. A comment right above a child's line (no blank line
// between) moves with that child; one set apart by a blank line stays in its place.
//
// The file is never read or written through a symbolic link. The Class page changes
// it by edits (ClassEdit), each applied to the file as it is at that moment, under a
// lock beside it, so that computers sharing the folder lose nothing of each other's.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace classroom {

// A child's own practice settings; none: as tessellino.conf says.
struct ChildPractice {
    std::optional<bool> hardWords{};
    std::optional<int> mostSyllables{}; // 0: the whole folder; 1 to 9
    // Words after the id this program does not know (a later version's), written back
    // as they were.
    QStringList others{};
    bool any() const { return hardWords || mostSyllables; }
    friend bool operator==(const ChildPractice&, const ChildPractice&) = default;
};

struct Child {
    QString id;   // a UUID without braces, made when the child is added
    QString sign; // one emoji
    QString name; // a first name
    ChildPractice practice{};
    QStringList more{}; // the line's fields after the name, kept as they are
    friend bool operator==(const Child&, const Child&) = default;
};

// A line of the file that could not be read: its number (1 for the first; 0 for the
// whole file, which cannot be opened or read) and why.
struct ListProblem {
    int line = 0;
    QString reason;
    friend bool operator==(const ListProblem&, const ListProblem&) = default;
};

struct ClassList {
    QList<Child> children;
    // The lines passed over, named, for the teacher: the rest of the list is used.
    QList<ListProblem> problems;

    const Child* find(const QString& id) const;
};

// The longest first name kept, in characters (emoji count as one each).
inline constexpr int kMaxNameCharacters = 200;
inline constexpr int kMaxSignCharacters = 16;

// Whether `sign` is an emoji (by Unicode's emoji properties): one pictograph, a flag
// or a keycap, with its joiners, variation selectors and skin tones; never a letter,
// a digit alone or an invisible character.
bool isEmojiSign(const QString& sign);

// A new child's id.
QString newChildId();
// Why `name` cannot be a child's first name, or nothing when it can.
std::optional<QString> nameProblem(const QString& name);

ClassList parseClassList(const QByteArray& bytes);
QByteArray formatClassList(const QList<Child>& children);
// The file `old` with its children's lines replaced by `children`: every other line
// (comments, blank lines, lines that could not be read) is kept byte for byte in its
// place, but for a line repeating the id of a child no longer in `children`; children beyond the old ones
// follow the last child's line.
QByteArray rewriteClassList(const QByteArray& old, const QList<Child>& children);

// The class list of `programFolder`; none (no children, no problems) when the folder
// has no class list. A file that cannot be read at all is one problem at line 0.
ClassList loadClassList(const QString& programFolder);
bool hasClassList(const QString& programFolder);
// A problem of the list in one line, as the game and `tessellino --check` say it:
// "Class list, line 2: …", or for the whole file "The class list cannot be used: …".
QString problemText(const ListProblem& problem);
// Why a change of the class list of `programFolder` would be refused now: the file
// cannot be read (a link, unreadable, no regular file), a later version wrote it, or
// its folder cannot be written; nothing when it can be changed.
std::optional<QString> whyClassListCannotChange(const QString& programFolder);
// Writes the list atomically over the old one, keeping the old file's lines that are
// no child (see rewriteClassList); refuses a file it cannot read or one of a later
// version. The message of the failure, or nothing.
std::optional<QString> saveClassList(const QString& programFolder, const QList<Child>& children);

// One change of the class by the Class page, made on the list as the file holds it
// when it is written, not on the page's copy: what another computer changed in the
// meantime stays.
struct ClassEdit {
    enum class Kind {
        Add,    // `child` after the child `afterId` (at the start when empty, at the end when gone)
        Change, // `child`'s sign, name and practice, found by id
        Move,   // `child` (by id) `by` places among the children as they are now
        Remove, // `child` (by id)
    };
    Kind kind = Kind::Add;
    Child child{};
    QString afterId{};
    int by = 0;
};
// `children` with `edit` made: an edit of a child no longer there changes nothing
// (and says so), a child added twice is there once.
QList<Child> applyClassEdit(QList<Child> children, const ClassEdit& edit, QString* problem = nullptr);
// Reads the file as it is now, makes `edit` on it and writes it atomically, all under
// a lock file beside it (waited for a few seconds). `now` receives the class as
// written (or as read, when the edit had nothing to do). The message of the failure,
// or nothing.
std::optional<QString> editClassList(const QString& programFolder, const ClassEdit& edit,
                                     QList<Child>* now = nullptr);

} // namespace classroom
