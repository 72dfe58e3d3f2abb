<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../consolecheck.cpp" line="72"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../consolecheck.cpp" line="79"/>
        <source>No pictures: the game cannot deal. Add pictures to %1.</source>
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
        <location filename="../programfolder.cpp" line="65"/>
        <location filename="../picturefiles.cpp" line="152"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../programfolder.cpp" line="100"/>
        <location filename="../programfolder.cpp" line="159"/>
        <location filename="../picturefiles.cpp" line="71"/>
        <location filename="../picturefiles.cpp" line="283"/>
        <location filename="../wordrecorder.cpp" line="84"/>
        <location filename="../wordrecorder.cpp" line="97"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../programfolder.cpp" line="80"/>
        <location filename="../programfolder.cpp" line="138"/>
        <location filename="../programfolder.cpp" line="232"/>
        <source>Cannot make the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../programfolder.cpp" line="134"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../programfolder.cpp" line="182"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../programfolder.cpp" line="225"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../programfolder.cpp" line="244"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="281"/>
        <source>%1 was changed in the trash by another program since it went there. Bring back the changed file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="289"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="293"/>
        <source>%1 is no longer in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="294"/>
        <source>Cannot bring back %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="301"/>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="307"/>
        <source>Rename %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="314"/>
        <source>Move %1 to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="322"/>
        <source>Replace the picture of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="56"/>
        <location filename="../trash.cpp" line="194"/>
        <location filename="../trash.cpp" line="236"/>
        <source>%1 is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="58"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="68"/>
        <location filename="../picturefiles.cpp" line="70"/>
        <location filename="../picturefiles.cpp" line="230"/>
        <source>%1 exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="98"/>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="100"/>
        <source>your share of the disk is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="102"/>
        <source>the disk can only be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="149"/>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="158"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="232"/>
        <location filename="../picturefiles.cpp" line="236"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="250"/>
        <location filename="../picturefiles.cpp" line="257"/>
        <source>%1 was not removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="275"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="279"/>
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
    <message>
        <location filename="../emojisearch.cpp" line="124"/>
        <source>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="79"/>
        <source>Make My Own Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="81"/>
        <location filename="../managerwindow.cpp" line="512"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="87"/>
        <source>Tessellino pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="129"/>
        <source>No words yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="209"/>
        <source>&amp;Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="210"/>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="222"/>
        <source>&amp;New Word…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="223"/>
        <source>Type a word and find its picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="224"/>
        <source>&amp;Add Pictures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="226"/>
        <source>&amp;Paste Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="228"/>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="231"/>
        <source>&amp;Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="232"/>
        <source>&amp;Fit to the Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="234"/>
        <source>Move to &amp;Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="236"/>
        <source>Record the &amp;Word…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="239"/>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="243"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="247"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="250"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="253"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="254"/>
        <location filename="../managerwindow.cpp" line="511"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="257"/>
        <location filename="../managerwindow.cpp" line="514"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="265"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="266"/>
        <source>&amp;Game Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="270"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="277"/>
        <source>&amp;Guide for Teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="280"/>
        <source>&amp;Play the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="281"/>
        <source>&amp;Open the Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="283"/>
        <source>&amp;About Tessellino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="284"/>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="302"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="303"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="315"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="324"/>
        <location filename="../managerwindow.cpp" line="328"/>
        <source>Guide for Teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="343"/>
        <source>About Tessellino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="346"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="361"/>
        <source>The game could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="369"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="412"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="415"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="417"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="421"/>
        <source>Pictures of the game in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="511"/>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="514"/>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="554"/>
        <source>Cannot undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="563"/>
        <source>Undone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="574"/>
        <source>Cannot redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="581"/>
        <source>Redone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="608"/>
        <source>Add Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="609"/>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="623"/>
        <source>The clipboard holds no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="731"/>
        <source>Add a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="749"/>
        <source>Added %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="772"/>
        <source>Replaced the picture of %1; the old one is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="801"/>
        <source>The recorded word of %1 is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="821"/>
        <source>Rename a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="839"/>
        <source>Renamed %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="856"/>
        <source>Fit %1 to the frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="856"/>
        <source>Shrink %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="858"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="859"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="873"/>
        <source>Moved %1 to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="883"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::PictureSearchDialog</name>
    <message>
        <location filename="../picturesearchdialog.cpp" line="23"/>
        <source>Find a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="24"/>
        <source>gatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="35"/>
        <source>&amp;Use This Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="80"/>
        <source>No picture is named &quot;%1&quot;. Try another word, or add a photo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="558"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="482"/>
        <source>Choose Rename… and type the word again in syllables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="490"/>
        <source>The name does not say the syllables, so the tile is empty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="491"/>
        <source>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="496"/>
        <source>The syllables are numbered out of order, so the word comes out jumbled. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="498"/>
        <source>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="502"/>
        <source>The syllable number [%1] is missing, so the tile is wrong. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="506"/>
        <source>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="509"/>
        <source>The syllable before [%1] is empty, so the tile has a gap. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="513"/>
        <source>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="515"/>
        <source>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="518"/>
        <source>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="520"/>
        <source>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="525"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="527"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="541"/>
        <source>The name holds a line break: the game shows a space in its place, on the tile and in the word. Choose Rename… and type the word again in syllables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="546"/>
        <source>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="550"/>
        <source>Choose Move to Trash and add the picture again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="554"/>
        <source>Larger than %1 pixels: the child waits %2 ms for it. Choose Shrink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="561"/>
        <source>The file is empty (0 bytes): the child sees no picture. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="565"/>
        <source>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="570"/>
        <source>The game cannot show it and stops the child&apos;s turn with: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="581"/>
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 and %n other</numerusform>
            <numerusform>%1 and %n others</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="583"/>
        <source>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="597"/>
        <source>The folder holds no pictures yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="590"/>
        <source>%n picture(s) ready</source>
        <translation>
            <numerusform>%n picture ready</numerusform>
            <numerusform>%n pictures ready</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="590"/>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="591"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n with problems</numerusform>
            <numerusform>%n with problems</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="600"/>
        <source>Checking %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="647"/>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="653"/>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="734"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="736"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="738"/>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="740"/>
        <source>Solved word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="742"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="744"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="746"/>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::RecordDialog</name>
    <message>
        <location filename="../recorddialog.cpp" line="26"/>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="30"/>
        <source>Record the Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="32"/>
        <source>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="40"/>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="63"/>
        <source>Recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="76"/>
        <source>Only silence was recorded. Speak closer to the microphone and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="77"/>
        <source>Recorded %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="131"/>
        <source>The recording goes to the trash when you save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="47"/>
        <source>Say the words aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="48"/>
        <source>&amp;Try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="49"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="50"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="53"/>
        <source>Settings of the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="56"/>
        <source> words a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="62"/>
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
        <location filename="../settingsdialog.cpp" line="201"/>
        <source>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="136"/>
        <location filename="../settingsdialog.cpp" line="206"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="139"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="143"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="172"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="210"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="234"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="96"/>
        <source>&amp;Find a Picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="97"/>
        <location filename="../worddialog.cpp" line="331"/>
        <source>Record the &amp;Word…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="101"/>
        <source>&amp;Replace Its Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="102"/>
        <source>&amp;Change the Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="103"/>
        <source>Its recorded word too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="104"/>
        <source>&amp;Keep One Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="112"/>
        <source>As the game shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="113"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="116"/>
        <source>Pictures whose names match the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="119"/>
        <source>far-fal-la</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="129"/>
        <source>The language of the suggested syllables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="150"/>
        <source>&amp;Word, in syllables:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="155"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="156"/>
        <source>Tile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="157"/>
        <source>Solved word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="158"/>
        <source>Hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="159"/>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="235"/>
        <source>Type the word, its syllables separated by hyphens: far-fal-la.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="237"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="239"/>
        <source>A word cannot hold %1: the file name uses them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="241"/>
        <source>The game cannot show %1. Use the letters of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="264"/>
        <source>No picture yet:
find one by its word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="279"/>
        <source>Suggested: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="280"/>
        <source>Use It (Tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="290"/>
        <source>%1 is already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="331"/>
        <source>Record the &amp;Word Again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="343"/>
        <source>%1 as one tile: nothing to put in order. Use %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="346"/>
        <source>&amp;Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="244"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="246"/>
        <source>The word is too long for a file name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::WordRecorder</name>
    <message>
        <location filename="../wordrecorder.cpp" line="119"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../wordrecorder.cpp" line="120"/>
        <source>There is no microphone to record from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../wordrecorder.cpp" line="138"/>
        <source>The microphone cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../wordrecorder.cpp" line="184"/>
        <source>The microphone went away (the sound server stopped); nothing was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../wordrecorder.cpp" line="185"/>
        <source>The microphone went away (the sound server stopped); what was recorded before is kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
