<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../consolecheck.cpp" line="24"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../contentfolder.cpp" line="72"/>
        <location filename="../picturefiles.cpp" line="146"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="77"/>
        <location filename="../contentfolder.cpp" line="105"/>
        <location filename="../contentfolder.cpp" line="164"/>
        <location filename="../contentfolder.cpp" line="209"/>
        <location filename="../picturefiles.cpp" line="71"/>
        <location filename="../picturefiles.cpp" line="276"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="85"/>
        <location filename="../contentfolder.cpp" line="143"/>
        <location filename="../contentfolder.cpp" line="206"/>
        <source>Cannot make the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="139"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="185"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="199"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="218"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="208"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="212"/>
        <source>%1 is no longer in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="213"/>
        <source>Cannot bring back %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="220"/>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="226"/>
        <source>Rename %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="233"/>
        <source>Move %1 to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="55"/>
        <location filename="../trash.cpp" line="194"/>
        <location filename="../trash.cpp" line="236"/>
        <source>%1 is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="57"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="68"/>
        <location filename="../picturefiles.cpp" line="70"/>
        <location filename="../picturefiles.cpp" line="223"/>
        <source>%1 exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="92"/>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="94"/>
        <source>your share of the disk is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="96"/>
        <source>the disk can only be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="143"/>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="152"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="225"/>
        <location filename="../picturefiles.cpp" line="229"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="243"/>
        <location filename="../picturefiles.cpp" line="250"/>
        <source>%1 was not removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="268"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="272"/>
        <source>%1 was not shrunk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="84"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="91"/>
        <location filename="../trash.cpp" line="124"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="100"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="118"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="195"/>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="215"/>
        <location filename="../trash.cpp" line="222"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="237"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="240"/>
        <source>The trash holds too many files named like %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="72"/>
        <source>Make My Own Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="74"/>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="80"/>
        <source>Tessellino pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="120"/>
        <source>No words yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="191"/>
        <source>&amp;Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="192"/>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="203"/>
        <source>&amp;Add Pictures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="205"/>
        <source>&amp;Paste Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="207"/>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="210"/>
        <source>&amp;Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="211"/>
        <source>&amp;Fit to the Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="213"/>
        <source>Move to &amp;Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="216"/>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="220"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="224"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="227"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="230"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="231"/>
        <location filename="../managerwindow.cpp" line="448"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="234"/>
        <location filename="../managerwindow.cpp" line="451"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="242"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="243"/>
        <source>&amp;Game Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="247"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="254"/>
        <source>&amp;Guide for Teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="257"/>
        <source>&amp;Play the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="258"/>
        <source>&amp;Open the Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="260"/>
        <source>&amp;About Tessellino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="261"/>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="268"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="269"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="281"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="290"/>
        <location filename="../managerwindow.cpp" line="294"/>
        <source>Guide for Teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>About Tessellino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="312"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="327"/>
        <source>The game could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="335"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="374"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="377"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="379"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="383"/>
        <source>Pictures of the game in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="448"/>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="451"/>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="483"/>
        <source>Cannot undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="492"/>
        <source>Undone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="503"/>
        <source>Cannot redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="510"/>
        <source>Redone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="537"/>
        <source>Add Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="538"/>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="552"/>
        <source>The clipboard holds no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="627"/>
        <source>Add a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="636"/>
        <source>Added %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="654"/>
        <source>Rename a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="669"/>
        <source>Renamed %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="686"/>
        <source>Fit %1 to the frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="686"/>
        <source>Shrink %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="688"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="689"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="703"/>
        <source>Moved %1 to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="713"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="403"/>
        <source>No syllable markers: the word has no syllables, and any empty tile solves it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="405"/>
        <source>The syllable markers are out of order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="407"/>
        <source>The marker [%1] stands more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="409"/>
        <source>The marker [%1] is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="411"/>
        <source>More than nine syllables: the game deals the first nine only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="413"/>
        <source>The syllable before [%1] is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="415"/>
        <source>&quot;%1&quot; stands outside a syllable marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="417"/>
        <source>&quot;%1&quot; after the last marker is on no tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="419"/>
        <source>The name ends in &quot;%1&quot;: the solved word shows it. Write &quot;.jpg&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="421"/>
        <source>The marker %1 has a 0 in it: the game does not see it, and puts the 0 in the word. Write [%2].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="426"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. Keep &quot;.jpg&quot; at the end only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="429"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="442"/>
        <source>The name holds characters the game cannot show (%1): it shows &quot;?&quot; and cannot open the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Larger than %1 pixels: it takes %2 ms to show. Shrink it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="453"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="456"/>
        <source>The file is empty (0 bytes): the game shows no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="459"/>
        <source>This is a folder or another entry that is no file: the game cannot open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="462"/>
        <source>The game cannot show it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="467"/>
        <source>The same word as %1 and %n other(s).</source>
        <translation>
            <numerusform>The same word as %1 and %n other.</numerusform>
            <numerusform>The same word as %1 and %n others.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="470"/>
        <source>The same word as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="478"/>
        <source>The folder holds no pictures yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="479"/>
        <source>%n picture(s) ready</source>
        <translation>
            <numerusform>%n picture ready</numerusform>
            <numerusform>%n pictures ready</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="479"/>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="480"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n with problems</numerusform>
            <numerusform>%n with problems</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="482"/>
        <source>Checking %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="529"/>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="533"/>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="611"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="613"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="615"/>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="617"/>
        <source>Solved word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="619"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="621"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="623"/>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="48"/>
        <source>Say the words aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="49"/>
        <source>&amp;Try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="50"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="51"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="54"/>
        <source>Settings of the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="57"/>
        <source> words a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="63"/>
        <source>As the game is made (Italian captions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="77"/>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="83"/>
        <source>&amp;Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="86"/>
        <source>&amp;Language of the voice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="87"/>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="91"/>
        <source>The game &amp;starts in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="97"/>
        <source>The game takes these settings at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="136"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="165"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="189"/>
        <source>Cannot write %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="75"/>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="80"/>
        <source>As the game shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="81"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="83"/>
        <source>far-fal-la</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="94"/>
        <source>&amp;Word, in syllables:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="95"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="96"/>
        <source>Tile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="97"/>
        <source>Solved word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="98"/>
        <source>Hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="99"/>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="122"/>
        <source>Type the word, its syllables separated by hyphens: far-fal-la.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="126"/>
        <source>A word cannot hold &quot;%1&quot;: brackets, digits, dots and slashes belong to the file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="129"/>
        <source>The game cannot show &quot;%1&quot;. Use the letters of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="132"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="134"/>
        <source>The word is too long for a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="144"/>
        <source>A picture named %1 is in the folder already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
