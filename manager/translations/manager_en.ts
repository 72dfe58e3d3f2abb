<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="49"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation>Cannot read the picture folder %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="57"/>
        <source>No pictures: the game cannot deal. Add pictures to %1.</source>
        <translation>No pictures: the game cannot deal. Add pictures to %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="138"/>
        <source>[practice] most_syllables=%1: no picture has so few syllables, so the game deals from every picture.</source>
        <translation>[practice] most_syllables=%1: no picture has so few syllables, so the game deals from every picture.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="142"/>
        <source>[practice] most_syllables=%1: only %2 pictures have at most %1 syllables, so the game deals them with repeats.</source>
        <translation>[practice] most_syllables=%1: only %2 pictures have at most %1 syllables, so the game deals them with repeats.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation>The menu cannot name %1: its name is not written in UTF-8.</translation>
    </message>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation>The menu cannot name %1: it holds a line break or another control character.</translation>
    </message>
</context>
<context>
    <name>classroom</name>
    <message>
        <location filename="../../classroom/classlist.cpp" line="76"/>
        <source>the first name is empty</source>
        <translation>the first name is empty</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="78"/>
        <source>the first name holds a tab, a line break or another control character</source>
        <translation>the first name holds a tab, a line break or another control character</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="80"/>
        <source>the first name is longer than %1 characters</source>
        <translation>the first name is longer than %1 characters</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="154"/>
        <source>not UTF-8 text</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="167"/>
        <source>a class list of a later version of Tessellino (%1)</source>
        <translation>a class list of a later version of Tessellino (%1)</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="175"/>
        <source>expected an id, a sign and a first name separated by tabs</source>
        <translation>expected an id, a sign and a first name separated by tabs</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="181"/>
        <source>the id &quot;%1&quot; is no UUID</source>
        <translation>the id &quot;%1&quot; is no UUID</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="188"/>
        <source>the id %1 is already on an earlier line</source>
        <translation>the id %1 is already on an earlier line</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="192"/>
        <source>the sign is empty or longer than %1 characters</source>
        <translation>the sign is empty or longer than %1 characters</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="196"/>
        <source>the sign &quot;%1&quot; is no emoji</source>
        <translation>the sign &quot;%1&quot; is no emoji</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="339"/>
        <source>it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place</source>
        <translation>it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="342"/>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="344"/>
        <source>it is larger than a class list can be</source>
        <translation>it is larger than a class list can be</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="352"/>
        <source>The class list %1 could not be written: %2</source>
        <translation>The class list %1 could not be written: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="392"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="399"/>
        <source>Class list, line %1: %2</source>
        <translation>Class list, line %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="400"/>
        <source>The class list cannot be used: %1</source>
        <translation>The class list cannot be used: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="413"/>
        <location filename="../../classroom/classlist.cpp" line="492"/>
        <location filename="../../classroom/classlist.cpp" line="516"/>
        <source>it was written by a later version of Tessellino</source>
        <translation>it was written by a later version of Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="432"/>
        <source>%1 is no longer in the class list: it was changed on another computer.</source>
        <translation>%1 is no longer in the class list: it was changed on another computer.</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="476"/>
        <source>another computer is changing the class list; try again in a moment</source>
        <translation>another computer is changing the class list; try again in a moment</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="478"/>
        <location filename="../../classroom/classlist.cpp" line="520"/>
        <source>its folder cannot be written</source>
        <translation>its folder cannot be written</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="481"/>
        <source>its lock file %1 cannot be made</source>
        <translation>its lock file %1 cannot be made</translation>
    </message>
    <message>
        <location filename="../../classroom/progress.cpp" line="33"/>
        <source>The results could not be read: %1</source>
        <translation>The results could not be read: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="109"/>
        <source>another program holds the database and did not let go in time</source>
        <translation>another program holds the database and did not let go in time</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="112"/>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="114"/>
        <source>the database or its folder cannot be written</source>
        <translation>the database or its folder cannot be written</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="177"/>
        <source>The results database refused a statement: %1</source>
        <translation>The results database refused a statement: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="186"/>
        <location filename="../../classroom/resultstore.cpp" line="194"/>
        <source>The results database could not be written or read: %1</source>
        <translation>The results database could not be written or read: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="220"/>
        <source>The results database could not begin a transaction: %1</source>
        <translation>The results database could not begin a transaction: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="239"/>
        <location filename="../../classroom/resultstore.cpp" line="243"/>
        <source>The results database could not commit: %1</source>
        <translation>The results database could not commit: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="277"/>
        <source>The results database %1 cannot be used now: %2. It is kept as it is; the games played meanwhile are written when it can be.</source>
        <translation>The results database %1 cannot be used now: %2. It is kept as it is; the games played meanwhile are written when it can be.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="328"/>
        <source>The results database %1 is damaged and could not be set aside: %2</source>
        <translation>The results database %1 is damaged and could not be set aside: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="370"/>
        <source>The results database %1 could not be put in WAL mode: %2</source>
        <translation>The results database %1 could not be put in WAL mode: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="430"/>
        <source>The folder of the results %1 cannot be made: %2</source>
        <translation>The folder of the results %1 cannot be made: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="451"/>
        <source>The results database %1 was made by a later version of Tessellino (its schema is version %2, this program knows %3); it is left as it is and no results are written. Update Tessellino.</source>
        <translation>The results database %1 was made by a later version of Tessellino (its schema is version %2, this program knows %3); it is left as it is and no results are written. Update Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="477"/>
        <source>The results database %1 was %2; it has been renamed %3 and a new one made.</source>
        <translation>The results database %1 was %2; it has been renamed %3 and a new one made.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="482"/>
        <source>not Tessellino&apos;s</source>
        <translation>not Tessellino&apos;s</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="483"/>
        <source>damaged or no database</source>
        <translation>damaged or no database</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="489"/>
        <source>The results database %1 cannot be made.</source>
        <translation>The results database %1 cannot be made.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="500"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="505"/>
        <source>The results server %1 cannot be reached or refused the login: %2</source>
        <translation>The results server %1 cannot be reached or refused the login: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="536"/>
        <source>The results database was made by a later version of Tessellino (its schema is version %1, this program knows %2); it is left as it is and no results are written there. Update Tessellino.</source>
        <translation>The results database was made by a later version of Tessellino (its schema is version %1, this program knows %2); it is left as it is and no results are written there. Update Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="717"/>
        <source>The results database holds no game %1.</source>
        <translation>The results database holds no game %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="841"/>
        <source>The child&apos;s results are deleted, but the results database could not be rewritten, so its free pages may still hold their name: %1</source>
        <translation>The child&apos;s results are deleted, but the results database could not be rewritten, so its free pages may still hold their name: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="849"/>
        <source>The child&apos;s results are deleted, but the results database&apos;s log could not be emptied: %1</source>
        <translation>The child&apos;s results are deleted, but the results database&apos;s log could not be emptied: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="863"/>
        <source>Results cannot be recorded on this computer now: %1. The game keeps its games while it runs and writes them when it can; games played after it closes are lost until this is put right.</source>
        <translation>Results cannot be recorded on this computer now: %1. The game keeps its games while it runs and writes them when it can; games played after it closes are lost until this is put right.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="871"/>
        <location filename="../../classroom/resultstore.cpp" line="887"/>
        <source>the disk of %1 is full</source>
        <translation>the disk of %1 is full</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="874"/>
        <location filename="../../classroom/resultstore.cpp" line="890"/>
        <source>%1 or its folder cannot be written</source>
        <translation>%1 or its folder cannot be written</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="883"/>
        <source>another program holds %1 and did not let go in time</source>
        <translation>another program holds %1 and did not let go in time</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="107"/>
        <source>The results server must be a PostgreSQL address starting with postgresql://, such as postgresql://tess@school-server/tessellino; &quot;%1&quot; is not.</source>
        <translation>The results server must be a PostgreSQL address starting with postgresql://, such as postgresql://tess@school-server/tessellino; &quot;%1&quot; is not.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="112"/>
        <source>The results server address cannot be read without PostgreSQL&apos;s client library (Debian&apos;s libpq5): %1</source>
        <translation>The results server address cannot be read without PostgreSQL&apos;s client library (Debian&apos;s libpq5): %1</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="118"/>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="120"/>
        <source>The results server address &quot;%1&quot; cannot be read: %2</source>
        <translation>The results server address &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="140"/>
        <source>The results server address holds a password, which whoever reads the address could use (%1 is read by every computer of the school, a command line stays in the shell&apos;s history): the password belongs in the user&apos;s ~/.pgpass. Remove it from the address.</source>
        <translation>The results server address holds a password, which whoever reads the address could use (%1 is read by every computer of the school, a command line stays in the shell&apos;s history): the password belongs in the user&apos;s ~/.pgpass. Remove it from the address.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="150"/>
        <source>The results server address has a &apos;;&apos; in its %1, which cannot be passed on.</source>
        <translation>The results server address has a &apos;;&apos; in its %1, which cannot be passed on.</translation>
    </message>
</context>
<context>
    <name>classroom::ResultsService</name>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="272"/>
        <source>%n game(s) could not be written to the results database and are lost: %1</source>
        <translation>
            <numerusform>%n game could not be written to the results database and is lost: %1</numerusform>
            <numerusform>%n games could not be written to the results database and are lost: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="322"/>
        <source>%1 (%n game(s) kept by the game, written when the database can be)</source>
        <translation>
            <numerusform>%1 (%n game kept by the game, written when the database can be)</numerusform>
            <numerusform>%1 (%n games kept by the game, written when the database can be)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="148"/>
        <location filename="../../pictures/programfolder.cpp" line="57"/>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="66"/>
        <location filename="../../pictures/picturefiles.cpp" line="295"/>
        <location filename="../../pictures/programfolder.cpp" line="92"/>
        <location filename="../../pictures/programfolder.cpp" line="154"/>
        <location filename="../../pictures/programfolder.cpp" line="199"/>
        <location filename="../../pictures/wordrecorder.cpp" line="74"/>
        <location filename="../../pictures/wordrecorder.cpp" line="87"/>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="72"/>
        <location filename="../../pictures/programfolder.cpp" line="135"/>
        <location filename="../../pictures/programfolder.cpp" line="333"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>Cannot make the folder %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="131"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation>There is no home folder to hold your own copy.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="262"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation>The program&apos;s own desktop entry is missing.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="326"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation>There is no home folder to hold a menu entry.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="345"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation>The menu entry %1 does not start the game on your copy.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="89"/>
        <source>%1 could not be put back and is in the trash as %2: %3</source>
        <translation>%1 could not be put back and is in the trash as %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="98"/>
        <source>%1 was changed by another program after this step, so it was left as it is; this step cannot be taken on the changed file.</source>
        <translation>%1 was changed by another program after this step, so it was left as it is; this step cannot be taken on the changed file.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="105"/>
        <source>%1 was changed in the trash by another program since it went there. Bring back the changed file?</source>
        <translation>%1 was changed in the trash by another program since it went there. Bring back the changed file?</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="113"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="117"/>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 is no longer in the trash.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="118"/>
        <source>Cannot bring back %1: %2</source>
        <translation>Cannot bring back %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="226"/>
        <source>Add %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="233"/>
        <source>Rename %1 to %2</source>
        <translation>Rename %1 to %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="241"/>
        <source>Move %1 to the trash</source>
        <translation>Move %1 to the trash</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="259"/>
        <source>Replace the picture of %1</source>
        <translation>Replace the picture of %1</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="51"/>
        <location filename="../../pictures/trash.cpp" line="188"/>
        <location filename="../../pictures/trash.cpp" line="232"/>
        <source>%1 is no longer there.</source>
        <translation>%1 is no longer there.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="53"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation>%1 was changed by another program since it was checked. Look at it again and try once more.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="63"/>
        <location filename="../../pictures/picturefiles.cpp" line="65"/>
        <location filename="../../pictures/picturefiles.cpp" line="226"/>
        <source>%1 exists already.</source>
        <translation>%1 exists already.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="94"/>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="96"/>
        <source>your share of the disk is used up</source>
        <translation>your share of the disk is used up</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="98"/>
        <source>the disk can only be read</source>
        <translation>the disk can only be read</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="145"/>
        <source>%1 is not a file.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="154"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 is no picture that can be read: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="228"/>
        <location filename="../../pictures/picturefiles.cpp" line="232"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Cannot rename %1 to %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="246"/>
        <location filename="../../pictures/picturefiles.cpp" line="252"/>
        <source>%1 was not removed: %2</source>
        <translation>%1 was not removed: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="287"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation>Cannot write a smaller copy of %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="291"/>
        <source>%1 was not shrunk: %2</source>
        <translation>%1 was not shrunk: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="78"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation>There is no home folder, so there is no trash.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="85"/>
        <location filename="../../pictures/trash.cpp" line="118"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation>The trash %1 cannot be made: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="94"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation>The folder %1 cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="112"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation>The file system of %1 has no trash that can be used.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="189"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="212"/>
        <location filename="../../pictures/trash.cpp" line="219"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation>The trash %1 cannot be written: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="233"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation>%1 cannot go to the trash: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="236"/>
        <source>The trash holds too many files named like %1.</source>
        <translation>The trash holds too many files named like %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/emojidrawing.cpp" line="32"/>
        <source>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</source>
        <translation>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Add a Child</source>
        <translation>Add a Child</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Change a Child</source>
        <translation>Change a Child</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="89"/>
        <source>First name only</source>
        <translation>First name only</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="91"/>
        <source>Find a sign by its word (cat, apple…)</source>
        <translation>Find a sign by its word (cat, apple…)</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="99"/>
        <source>Signs</source>
        <translation>Signs</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="134"/>
        <source>&amp;First name:</source>
        <translation>&amp;First name:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="135"/>
        <source>&amp;Sign:</source>
        <translation>&amp;Sign:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="147"/>
        <source>Pick a sign the child will know.</source>
        <translation>Pick a sign the child will know.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="22"/>
        <source>Choose Rename… and type the word again in syllables.</source>
        <translation>Choose Rename… and type the word again in syllables.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="30"/>
        <source>The name does not say the syllables, so the tile is empty: %1</source>
        <translation>The name does not say the syllables, so the tile is empty: %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="31"/>
        <source>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</source>
        <translation>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="36"/>
        <source>The syllables are numbered out of order, so the word comes out jumbled. %1</source>
        <translation>The syllables are numbered out of order, so the word comes out jumbled. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="38"/>
        <source>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</source>
        <translation>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="42"/>
        <source>The syllable number [%1] is missing, so the tile is wrong. %2</source>
        <translation>The syllable number [%1] is missing, so the tile is wrong. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="46"/>
        <source>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</source>
        <translation>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="49"/>
        <source>The syllable before [%1] is empty, so the tile has a gap. %2</source>
        <translation>The syllable before [%1] is empty, so the tile has a gap. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="53"/>
        <source>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</source>
        <translation>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="55"/>
        <source>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</source>
        <translation>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="58"/>
        <source>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</source>
        <translation>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="60"/>
        <source>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</source>
        <translation>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="65"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</source>
        <translation>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="67"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</source>
        <translation>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="84"/>
        <source>The name holds a line break or another control character (%1), which no one sees: the child sees &quot;?&quot; in its place and no picture. Choose Rename… and type the word again in syllables.</source>
        <translation>The name holds a line break or another control character (%1), which no one sees: the child sees &quot;?&quot; in its place and no picture. Choose Rename… and type the word again in syllables.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="96"/>
        <source>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</source>
        <translation>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="101"/>
        <source>Choose Move to Trash and add the picture again.</source>
        <translation>Choose Move to Trash and add the picture again.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="107"/>
        <source>Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.</source>
        <translation>Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="110"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation>It will look squashed in the game. Choose Fit to the Frame.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="113"/>
        <source>The file is empty (0 bytes): the child sees no picture. %1</source>
        <translation>The file is empty (0 bytes): the child sees no picture. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="117"/>
        <source>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</source>
        <translation>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="122"/>
        <source>The game cannot show it and stops the child&apos;s turn with: %1 %2</source>
        <translation>The game cannot show it and stops the child&apos;s turn with: %1 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="131"/>
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 and %n other</numerusform>
            <numerusform>%1 and %n others</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="133"/>
        <source>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</source>
        <translation>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="161"/>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="161"/>
        <source>%n picture(s) ready</source>
        <translation>
            <numerusform>%n picture ready</numerusform>
            <numerusform>%n pictures ready</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="162"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n with problems</numerusform>
            <numerusform>%n with problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::ClassPage</name>
    <message>
        <location filename="../classpage.cpp" line="166"/>
        <source>missed words come back</source>
        <translation>missed words come back</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="167"/>
        <source>no words come back</source>
        <translation>no words come back</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="169"/>
        <source>every word</source>
        <translation>every word</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="171"/>
        <source>words of one syllable</source>
        <translation>words of one syllable</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="172"/>
        <source>words of %1 syllables at most</source>
        <translation>words of %1 syllables at most</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="179"/>
        <source>Practice of %1</source>
        <translation>Practice of %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="181"/>
        <location filename="../classpage.cpp" line="186"/>
        <source>As the Settings say</source>
        <translation>As the Settings say</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="182"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="183"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="187"/>
        <source>Every word of the folder</source>
        <translation>Every word of the folder</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="189"/>
        <source>One syllable</source>
        <translation>One syllable</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="190"/>
        <source>At most %1 syllables</source>
        <translation>At most %1 syllables</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="193"/>
        <source>Settings of this child&apos;s own, before those of the Settings dialog: a child who reads already gets every word, one who starts gets short words.</source>
        <translation>Settings of this child&apos;s own, before those of the Settings dialog: a child who reads already gets every word, one who starts gets short words.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="200"/>
        <source>&amp;Missed words come back:</source>
        <translation>&amp;Missed words come back:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="201"/>
        <source>&amp;Words:</source>
        <translation>&amp;Words:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="223"/>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="225"/>
        <source>Children of the class</source>
        <translation>Children of the class</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="243"/>
        <source>The class list cannot be used: %1</source>
        <translation>The class list cannot be used: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="249"/>
        <source>Line %1 of the class list was passed over: %2</source>
        <translation>Line %1 of the class list was passed over: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../classpage.cpp" line="252"/>
        <source>…and %n more lines passed over.</source>
        <translation>
            <numerusform>…and %n more line passed over.</numerusform>
            <numerusform>…and %n more lines passed over.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="254"/>
        <source>These lines are kept in the file as they are: a change to the class never removes them. Mend them there by hand.</source>
        <translation>These lines are kept in the file as they are: a change to the class never removes them. Mend them there by hand.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="258"/>
        <source>The class list cannot be changed: %1</source>
        <translation>The class list cannot be changed: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="270"/>
        <source>&amp;Add…</source>
        <translation>&amp;Add…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="271"/>
        <source>&amp;Change…</source>
        <translation>&amp;Change…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="272"/>
        <source>Move U&amp;p</source>
        <translation>Move U&amp;p</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="273"/>
        <source>Move &amp;Down</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="274"/>
        <source>Prac&amp;tice…</source>
        <translation>Prac&amp;tice…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="275"/>
        <source>&amp;Forget This Child…</source>
        <translation>&amp;Forget This Child…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="278"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="279"/>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="291"/>
        <source>The game opens on these children&apos;s signs. First names only; the list is kept in the program folder, so every computer playing from it has the same class.</source>
        <translation>The game opens on these children&apos;s signs. First names only; the list is kept in the program folder, so every computer playing from it has the same class.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="304"/>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="330"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="400"/>
        <location filename="../classpage.cpp" line="418"/>
        <source>Pick a sign the child will know.</source>
        <translation>Pick a sign the child will know.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="404"/>
        <source>Add %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="414"/>
        <location filename="../classpage.cpp" line="443"/>
        <location filename="../classpage.cpp" line="454"/>
        <source>No child is chosen.</source>
        <translation>No child is chosen.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="423"/>
        <source>Change %1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="434"/>
        <source>Move %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="447"/>
        <source>Change the practice of %1</source>
        <translation>Change the practice of %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="513"/>
        <source>%1 is forgotten on this computer; the school&apos;s server will forget them when it can be reached (%2).</source>
        <translation>%1 is forgotten on this computer; the school&apos;s server will forget them when it can be reached (%2).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="489"/>
        <source>The results databases set aside as damaged may still hold older results of %1; move them to the trash when they are no longer needed: %2</source>
        <translation>The results databases set aside as damaged may still hold older results of %1; move them to the trash when they are no longer needed: %2</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="578"/>
        <source>Forget This Child</source>
        <translation>Forget This Child</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="579"/>
        <source>Forget %1? The child leaves the class list, and every result of theirs is removed from this computer and from the school&apos;s server. This cannot be undone.</source>
        <translation>Forget %1? The child leaves the class list, and every result of theirs is removed from this computer and from the school&apos;s server. This cannot be undone.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="584"/>
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
</context>
<context>
    <name>manager::CopyStartDialog</name>
    <message>
        <location filename="../copystartdialog.cpp" line="32"/>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="34"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="36"/>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="38"/>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="40"/>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="47"/>
        <source>An &amp;empty folder: I add my own words</source>
        <translation>An &amp;empty folder: I add my own words</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="49"/>
        <source>Make My Own Copy</source>
        <translation>Make My Own Copy</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="50"/>
        <source>Your own copy holds the words the game deals. The game speaks them, and starts its captions, in the language set below.</source>
        <translation>Your own copy holds the words the game deals. The game speaks them, and starts its captions, in the language set below.</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="63"/>
        <source>&amp;Language:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="65"/>
        <source>&amp;Make the Copy</source>
        <translation>&amp;Make the Copy</translation>
    </message>
    <message numerus="yes">
        <location filename="../copystartdialog.cpp" line="82"/>
        <source>Its &amp;words to start with: %n picture(s), which you may change</source>
        <translation>
            <numerusform>Its &amp;words to start with: %n picture, which you may change</numerusform>
            <numerusform>Its &amp;words to start with: %n pictures, which you may change</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::CropDialog</name>
    <message>
        <location filename="../cropdialog.cpp" line="122"/>
        <source>Crop to the Frame</source>
        <translation>Crop to the Frame</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="125"/>
        <source>Move the frame over the part of the photo to keep; the rest is cut off.</source>
        <translation>Move the frame over the part of the photo to keep; the rest is cut off.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="126"/>
        <source>Move the frame over the part of %1 to keep; the rest is cut off, and the original goes to the trash.</source>
        <translation>Move the frame over the part of %1 to keep; the rest is cut off, and the original goes to the trash.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="133"/>
        <source>C&amp;rop</source>
        <translation>C&amp;rop</translation>
    </message>
</context>
<context>
    <name>manager::CropFrameView</name>
    <message>
        <location filename="../cropdialog.cpp" line="28"/>
        <source>The part of the photo kept</source>
        <translation>The part of the photo kept</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Make My Own Copy</source>
        <translation>Make My Own Copy</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="117"/>
        <location filename="../managerwindow.cpp" line="681"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="122"/>
        <source>Tessellino pictures</source>
        <translation>Tessellino pictures</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="142"/>
        <source>Pictures of the game</source>
        <translation>Pictures of the game</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="185"/>
        <source>No words yet</source>
        <translation>No words yet</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="289"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="273"/>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="279"/>
        <source>More Tools</source>
        <translation>More Tools</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="299"/>
        <source>&amp;New Word…</source>
        <translation>&amp;New Word…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="300"/>
        <source>Type a word and find its picture</source>
        <translation>Type a word and find its picture</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="301"/>
        <source>&amp;Add Pictures…</source>
        <translation>&amp;Add Pictures…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="303"/>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Paste Picture</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="305"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Rename…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="308"/>
        <source>&amp;Shrink</source>
        <translation>&amp;Shrink</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>&amp;Fit to the Frame</source>
        <translation>&amp;Fit to the Frame</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="311"/>
        <source>&amp;Crop to the Frame…</source>
        <translation>&amp;Crop to the Frame…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="313"/>
        <source>Keep the part of a photo that the game&apos;s frame holds, chosen by you; the original goes to the trash.</source>
        <translation>Keep the part of a photo that the game&apos;s frame holds, chosen by you; the original goes to the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="317"/>
        <location filename="../managerwindow.cpp" line="664"/>
        <source>Move to &amp;Trash</source>
        <translation>Move to &amp;Trash</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="319"/>
        <source>Record the &amp;Word…</source>
        <translation>Record the &amp;Word…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="322"/>
        <source>Re&amp;load</source>
        <translation>Re&amp;load</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="326"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="333"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="339"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="340"/>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="343"/>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="362"/>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="363"/>
        <source>&amp;Game Settings…</source>
        <translation>&amp;Game Settings…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="367"/>
        <source>C&amp;lassroom</source>
        <translation>C&amp;lassroom</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="368"/>
        <source>&amp;Class…</source>
        <translation>&amp;Class…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="373"/>
        <source>&amp;Progress…</source>
        <translation>&amp;Progress…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="378"/>
        <source>&amp;Sending of Results…</source>
        <translation>&amp;Sending of Results…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="387"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="394"/>
        <source>&amp;Guide for Teachers</source>
        <translation>&amp;Guide for Teachers</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="397"/>
        <source>&amp;Play the Game</source>
        <translation>&amp;Play the Game</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="398"/>
        <source>&amp;Open the Folder</source>
        <translation>&amp;Open the Folder</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="400"/>
        <source>&amp;About Tessellino</source>
        <translation>&amp;About Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="401"/>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="436"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation>Add pictures: each one becomes a word of the game.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="437"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation>This folder holds no pictures, and it cannot be changed.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation>Settings saved; the game takes them at its next start.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="459"/>
        <source>Guide for Teachers</source>
        <translation>Guide for Teachers</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="479"/>
        <source>About Tessellino</source>
        <translation>About Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="499"/>
        <source>The game could not be started.</source>
        <translation>The game could not be started.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="507"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation>No program is set to open folders. The pictures are in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="551"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>These are your own pictures, in %1. The game in the menu uses them.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="554"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation>The pictures in %1 cannot be changed: you may not write in this folder.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="556"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="560"/>
        <source>Pictures of the game in %1.</source>
        <translation>Pictures of the game in %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="663"/>
        <source>Move %n Pictures to &amp;Trash</source>
        <translation>
            <numerusform>Move %n Picture to &amp;Trash</numerusform>
            <numerusform>Move %n Pictures to &amp;Trash</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="665"/>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="742"/>
        <source>Cannot undo: %1</source>
        <translation>Cannot undo: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="748"/>
        <source>Undone: %1.</source>
        <translation>Undone: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="763"/>
        <source>Cannot redo: %1</source>
        <translation>Cannot redo: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="767"/>
        <source>Redone: %1.</source>
        <translation>Redone: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="794"/>
        <source>Add Pictures</source>
        <translation>Add Pictures</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="795"/>
        <source>Pictures (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="809"/>
        <source>The clipboard holds no picture.</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="895"/>
        <source>Add a Picture</source>
        <translation>Add a Picture</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="919"/>
        <source>Added %1.</source>
        <translation>Added %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="930"/>
        <source>Replaced the picture of %1; the old one is in the trash.</source>
        <translation>Replaced the picture of %1; the old one is in the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="957"/>
        <source>Record the word of %1</source>
        <translation>Record the word of %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="962"/>
        <source>The recorded word of %1 is saved.</source>
        <translation>The recorded word of %1 is saved.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1171"/>
        <source>Move %n pictures to the trash</source>
        <translation>
            <numerusform>Move %n picture to the trash</numerusform>
            <numerusform>Move %n pictures to the trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1172"/>
        <source>Moved %n pictures to the trash.</source>
        <translation>
            <numerusform>Moved %n picture to the trash.</numerusform>
            <numerusform>Moved %n pictures to the trash.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1184"/>
        <source>&amp;Use the Voice of the Words</source>
        <translation>&amp;Use the Voice of the Words</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1185"/>
        <source>&amp;Keep This Voice</source>
        <translation>&amp;Keep This Voice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1220"/>
        <source>The words of this folder are %1, but the game speaks them with the %2 voice.</source>
        <translation>The words of this folder are %1, but the game speaks them with the %2 voice.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1223"/>
        <source>&amp;Use the %1 Voice</source>
        <translation>&amp;Use the %1 Voice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1237"/>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1242"/>
        <source>The game speaks with the %1 voice from its next start.</source>
        <translation>The game speaks with the %1 voice from its next start.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1260"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 cannot be used: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="959"/>
        <source>Remove the recorded word of %1</source>
        <translation>Remove the recorded word of %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="482"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1, and the pictures found by their word from Noto Emoji&apos;s artwork (Google), under the Apache License 2.0; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1, and the pictures found by their word from Noto Emoji&apos;s artwork (Google), under the Apache License 2.0; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="963"/>
        <source>The recorded word of %1 is in the trash.</source>
        <translation>The recorded word of %1 is in the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="984"/>
        <source>Rename a Picture</source>
        <translation>Rename a Picture</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1002"/>
        <source>Renamed %1 to %2.</source>
        <translation>Renamed %1 to %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Fit %1 to the frame</source>
        <translation>Fit %1 to the frame</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Shrink %1</source>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1017"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation>Fitted %1 to the frame; the original is in the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1018"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>Shrunk %1; the original is in the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1039"/>
        <source>Crop %1 to the frame</source>
        <translation>Crop %1 to the frame</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1042"/>
        <source>Cropped %1 to the frame; the original is in the trash.</source>
        <translation>Cropped %1 to the frame; the original is in the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1130"/>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1163"/>
        <source>Moved %1 to the trash.</source>
        <translation>Moved %1 to the trash.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1083"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>Your own copy is in %1; the game in the menu now uses it.</translation>
    </message>
</context>
<context>
    <name>manager::PictureSearchDialog</name>
    <message>
        <location filename="../picturesearchdialog.cpp" line="73"/>
        <source>Find a Picture</source>
        <translation>Find a Picture</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="74"/>
        <source>gatto</source>
        <translation>gatto</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="87"/>
        <source>&amp;Use This Picture</source>
        <translation>&amp;Use This Picture</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="134"/>
        <source>No picture is named &quot;%1&quot;. Try another word, or add a photo.</source>
        <translation>No picture is named &quot;%1&quot;. Try another word, or add a photo.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="290"/>
        <source>The folder holds no pictures yet.</source>
        <translation>The folder holds no pictures yet.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="293"/>
        <source>Checking %1 of %2…</source>
        <translation>Checking %1 of %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="332"/>
        <source>Picture of %1</source>
        <translation>Picture of %1</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="334"/>
        <source>No problems</source>
        <translation>No problems</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="336"/>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="352"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="358"/>
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="439"/>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="441"/>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="443"/>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="445"/>
        <source>Solved word</source>
        <translation>Solved word</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="447"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="451"/>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
</context>
<context>
    <name>manager::ProgressPage</name>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Child</source>
        <translation>Child</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Words found</source>
        <translation>Words found</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Missed</source>
        <translation>Missed</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Wrong tiles</source>
        <translation>Wrong tiles</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Seconds to find</source>
        <translation>Seconds to find</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Children who find it hard (missed, wrong tiles)</source>
        <translation>Children who find it hard (missed, wrong tiles)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="95"/>
        <source>Class %1</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="97"/>
        <source>School %1</source>
        <translation>School %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="98"/>
        <source>Every school on the server</source>
        <translation>Every school on the server</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="100"/>
        <source>This computer</source>
        <translation>This computer</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="114"/>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="131"/>
        <source>The chart cannot be shown: %1</source>
        <translation>The chart cannot be shown: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="150"/>
        <source>&amp;Children</source>
        <translation>&amp;Children</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="151"/>
        <source>&amp;Words</source>
        <translation>&amp;Words</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="153"/>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="154"/>
        <source>Children</source>
        <translation>Children</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="155"/>
        <source>The child&apos;s words</source>
        <translation>The child&apos;s words</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="156"/>
        <source>Words children find hard</source>
        <translation>Words children find hard</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="157"/>
        <source>The child&apos;s games day by day</source>
        <translation>The child&apos;s games day by day</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="163"/>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Export to CSV…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="167"/>
        <source>Export the Results</source>
        <translation>Export the Results</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="168"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="185"/>
        <source>&amp;Results of:</source>
        <translation>&amp;Results of:</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="210"/>
        <source>The game shows no children&apos;s signs and records no results of them: %1</source>
        <translation>The game shows no children&apos;s signs and records no results of them: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="256"/>
        <source>coming back: %1</source>
        <translation>coming back: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="258"/>
        <source>resting: %1</source>
        <translation>resting: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="268"/>
        <location filename="../progresspage.cpp" line="436"/>
        <location filename="../progresspage.cpp" line="527"/>
        <source>(no child chosen)</source>
        <translation>(no child chosen)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="287"/>
        <source>The results of every school this login may read, on the server %1.</source>
        <translation>The results of every school this login may read, on the server %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="290"/>
        <source>The school&apos;s results, on the server %1.</source>
        <translation>The school&apos;s results, on the server %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="294"/>
        <source>The server could not be used, so these are this computer&apos;s results only: %1</source>
        <translation>The server could not be used, so these are this computer&apos;s results only: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="310"/>
        <source>A damaged results database was set aside as %1: the results in it are not shown here.</source>
        <translation>A damaged results database was set aside as %1: the results in it are not shown here.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="314"/>
        <source>This computer&apos;s results.</source>
        <translation>This computer&apos;s results.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="317"/>
        <source>Games waiting to be sent to the server: %1.</source>
        <translation>Games waiting to be sent to the server: %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="370"/>
        <source>Reading the results…</source>
        <translation>Reading the results…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="425"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="441"/>
        <source>; and %1 more</source>
        <translation>; and %1 more</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="458"/>
        <source>Practice of %1: %2</source>
        <translation>Practice of %1: %2</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="505"/>
        <source>%1, day by day</source>
        <translation>%1, day by day</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="509"/>
        <source>Weeks played (from Monday)</source>
        <translation>Weeks played (from Monday)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="510"/>
        <source>Months played</source>
        <translation>Months played</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="511"/>
        <source>Words found (solid, ●)</source>
        <translation>Words found (solid, ●)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="512"/>
        <source>Games (dashed, ■)</source>
        <translation>Games (dashed, ■)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="508"/>
        <source>Days played</source>
        <translation>Days played</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="260"/>
        <source>On: %1 coming back, %2 resting</source>
        <translation>On: %1 coming back, %2 resting</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="261"/>
        <source>every word alike so far</source>
        <translation>every word alike so far</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="530"/>
        <source>The results were exported to %1.</source>
        <translation>The results were exported to %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="533"/>
        <source>The results could not be written to %1: %2</source>
        <translation>The results could not be written to %1: %2</translation>
    </message>
</context>
<context>
    <name>manager::RecordDialog</name>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="29"/>
        <source>Re&amp;move</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="31"/>
        <source>Record the Word</source>
        <translation>Record the Word</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="33"/>
        <source>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</source>
        <translation>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="43"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="73"/>
        <source>Recording…</source>
        <translation>Recording…</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="86"/>
        <source>Only silence was recorded. Speak closer to the microphone and try again.</source>
        <translation>Only silence was recorded. Speak closer to the microphone and try again.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="87"/>
        <source>Recorded %1 seconds.</source>
        <translation>Recorded %1 seconds.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="147"/>
        <source>The recording goes to the trash when you save.</source>
        <translation>The recording goes to the trash when you save.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="164"/>
        <source>The recording of %1 is not finished. Throw it away?</source>
        <translation>The recording of %1 is not finished. Throw it away?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="166"/>
        <source>The recording of %1 is not removed yet. Remove it?</source>
        <translation>The recording of %1 is not removed yet. Remove it?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="167"/>
        <source>The recording of %1 is not saved. Save it?</source>
        <translation>The recording of %1 is not saved. Save it?</translation>
    </message>
</context>
<context>
    <name>manager::SendingStatusDialog</name>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="36"/>
        <source>the server refused the login</source>
        <translation>the server refused the login</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="37"/>
        <source>this computer may not write results</source>
        <translation>this computer may not write results</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="38"/>
        <source>the server&apos;s certificate cannot be checked</source>
        <translation>the server&apos;s certificate cannot be checked</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="39"/>
        <source>the server&apos;s results are of a newer version</source>
        <translation>the server&apos;s results are of a newer version</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="40"/>
        <source>the server was too busy to answer in time</source>
        <translation>the server was too busy to answer in time</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="41"/>
        <source>the server cannot be reached</source>
        <translation>the server cannot be reached</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="42"/>
        <source>the server holds Tessellino&apos;s results twice; IT must keep one</source>
        <translation>the server holds Tessellino&apos;s results twice; IT must keep one</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="44"/>
        <source>the server refused the results</source>
        <translation>the server refused the results</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="45"/>
        <source>the server&apos;s address cannot be read</source>
        <translation>the server&apos;s address cannot be read</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="46"/>
        <source>this computer&apos;s results cannot be read</source>
        <translation>this computer&apos;s results cannot be read</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="62"/>
        <source>Sending of Results</source>
        <translation>Sending of Results</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last game sent</source>
        <translation>Last game sent</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Games waiting</source>
        <translation>Games waiting</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last heard of</source>
        <translation>Last heard of</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="67"/>
        <source>Computers of the school</source>
        <translation>Computers of the school</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="75"/>
        <source>&amp;Send Now</source>
        <translation>&amp;Send Now</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="76"/>
        <source>Sends this computer&apos;s waiting games, and again those the server lacks (after it was restored from a backup).</source>
        <translation>Sends this computer&apos;s waiting games, and again those the server lacks (after it was restored from a backup).</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="78"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="88"/>
        <location filename="../sendingstatusdialog.cpp" line="146"/>
        <source>Every computer of the school, as it last told the server:</source>
        <translation>Every computer of the school, as it last told the server:</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Reading the server…</source>
        <translation>Reading the server…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="126"/>
        <source>No results server is named in the game&apos;s settings: each computer keeps its own results.</source>
        <translation>No results server is named in the game&apos;s settings: each computer keeps its own results.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="129"/>
        <source>The school&apos;s results server: %1.</source>
        <translation>The school&apos;s results server: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="131"/>
        <source>Games waiting on this computer: %1.</source>
        <translation>Games waiting on this computer: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="133"/>
        <source>Games the server had lost, sent again: %1.</source>
        <translation>Games the server had lost, sent again: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="136"/>
        <source>This computer cannot send its results: %1.</source>
        <translation>This computer cannot send its results: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="138"/>
        <source>This computer reaches the server.</source>
        <translation>This computer reaches the server.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="147"/>
        <source>The other computers&apos; reports cannot be read while this computer cannot reach the server.</source>
        <translation>The other computers&apos; reports cannot be read while this computer cannot reach the server.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="154"/>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="59"/>
        <source>Say the words aloud</source>
        <translation>Say the words aloud</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="60"/>
        <source>&amp;Try</source>
        <translation>&amp;Try</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="61"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation>Tiles glide back and a finished game is celebrated</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="62"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation>Ten different words in every game (where there are ten)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="65"/>
        <source>Settings of the Game</source>
        <translation>Settings of the Game</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="68"/>
        <source> words a minute</source>
        <translation> words a minute</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="92"/>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="98"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="101"/>
        <source>&amp;Language of the voice:</source>
        <translation>&amp;Language of the voice:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="102"/>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="106"/>
        <source>The game starts &amp;in:</source>
        <translation>The game starts &amp;in:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="111"/>
        <source>A wrong tile shakes and a soft sound plays &amp;before it goes back</source>
        <translation>A wrong tile shakes and a soft sound plays &amp;before it goes back</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="121"/>
        <source>Empty: each computer keeps its own results. The password goes in ~/.pgpass, never here.</source>
        <translation>Empty: each computer keeps its own results. The password goes in ~/.pgpass, never here.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="125"/>
        <source> days</source>
        <translation> days</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="126"/>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="78"/>
        <source>Italian, the game&apos;s own words on its buttons</source>
        <translation>Italian, the game&apos;s own words on its buttons</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="108"/>
        <source>&amp;Accented letters in capitals too (ÉLÉPHANT, KÄSE, ÁRBOL)</source>
        <translation>&amp;Accented letters in capitals too (ÉLÉPHANT, KÄSE, ÁRBOL)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="109"/>
        <source>Off: capitals change a to z only, so a tile reads éLéPHANT.</source>
        <translation>Off: capitals change a to z only, so a tile reads éLéPHANT.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="112"/>
        <source>Nothing is counted: it only tells the child that the tile does not fit. Without the gliding tiles, only the sound.</source>
        <translation>Nothing is counted: it only tells the child that the tile does not fit. Without the gliding tiles, only the sound.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="114"/>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="128"/>
        <source>Classroom l&amp;ock: full screen, the exit door quits only when held for two seconds</source>
        <translation>Classroom l&amp;ock: full screen, the exit door quits only when held for two seconds</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>Classroom</source>
        <translation>Classroom</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="131"/>
        <source>Results se&amp;rver:</source>
        <translation>Results se&amp;rver:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>&amp;Keep results for:</source>
        <translation>&amp;Keep results for:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="135"/>
        <source>A computer for children alone should run the kiosk compositor:
cage -- tessellino --folder /srv/tessellino</source>
        <translation>A computer for children alone should run the kiosk compositor:
cage -- tessellino --folder /srv/tessellino</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="139"/>
        <source>On a normal desktop the lock holds the keyboard while the game is in front, but the desktop may still show other windows.</source>
        <translation>On a normal desktop the lock holds the keyboard while the game is in front, but the desktop may still show other windows.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="146"/>
        <source>Words a child &amp;missed come back more often, words found fast rest</source>
        <translation>Words a child &amp;missed come back more often, words found fast rest</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="147"/>
        <source>Each child&apos;s own results set how likely each word is: words never dealt, missed or found slowly come more often; a word found fast three games running rests for three games. Only with a class list.</source>
        <translation>Each child&apos;s own results set how likely each word is: words never dealt, missed or found slowly come more often; a word found fast three games running rests for three games. Only with a class list.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="153"/>
        <source>Any number</source>
        <translation>Any number</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="154"/>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllables at most</source>
        <translation> syllables at most</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="160"/>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="163"/>
        <source>&amp;Words of:</source>
        <translation>&amp;Words of:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="185"/>
        <source>The game takes these settings at its next start.</source>
        <translation>The game takes these settings at its next start.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="219"/>
        <source>One-switch pla&amp;y</source>
        <translation>One-switch pla&amp;y</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="220"/>
        <source>The focus steps on by itself; any key or click takes a tile and drops it.</source>
        <translation>The focus steps on by itself; any key or click takes a tile and drops it.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="227"/>
        <source> s on each step</source>
        <translation> s on each step</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="228"/>
        <source>&amp;High contrast: black, white and yellow with thick frames</source>
        <translation>&amp;High contrast: black, white and yellow with thick frames</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="230"/>
        <source>A font made for early rea&amp;ders (Andika)</source>
        <translation>A font made for early rea&amp;ders (Andika)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="232"/>
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="237"/>
        <source>Step &amp;pace:</source>
        <translation>Step &amp;pace:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="257"/>
        <source>No word of the folder has so few syllables: the game deals from every word.</source>
        <translation>No word of the folder has so few syllables: the game deals from every word.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="260"/>
        <source>Only %1 words of the folder have at most %2 syllables: the game deals them, some twice in a game.</source>
        <translation>Only %1 words of the folder have at most %2 syllables: the game deals them, some twice in a game.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllable</source>
        <translation> syllable</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="281"/>
        <location filename="../settingsdialog.cpp" line="395"/>
        <source>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</source>
        <translation>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="288"/>
        <location filename="../settingsdialog.cpp" line="400"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation>%1 is no settings file the game reads, so the settings cannot be saved here.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="291"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation>The settings cannot be changed: you may not write in this folder.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="294"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation>The settings cannot be changed: %1 cannot be written.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="349"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation>Not understood, so the game uses the default shown: %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="404"/>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="428"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>The program&apos;s sound cannot be used: %1.</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="103"/>
        <source>&amp;Find a Picture…</source>
        <translation>&amp;Find a Picture…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="104"/>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word…</source>
        <translation>Record the &amp;Word…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>Cr&amp;op to the Frame…</source>
        <translation>Cr&amp;op to the Frame…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="109"/>
        <source>&amp;Replace Its Picture</source>
        <translation>&amp;Replace Its Picture</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="110"/>
        <source>&amp;Change the Word</source>
        <translation>&amp;Change the Word</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="111"/>
        <source>Its recorded word too</source>
        <translation>Its recorded word too</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="112"/>
        <source>&amp;Keep One Tile</source>
        <translation>&amp;Keep One Tile</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="120"/>
        <source>As the game shows it</source>
        <translation>As the game shows it</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="121"/>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>Pictures whose names match the word</source>
        <translation>Pictures whose names match the word</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="138"/>
        <source>The language of the suggested syllables</source>
        <translation>The language of the suggested syllables</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="169"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Type the syllables with hyphens or spaces between them.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="170"/>
        <source>Tile:</source>
        <translation>Tile:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="171"/>
        <source>Solved word:</source>
        <translation>Solved word:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="172"/>
        <source>Hint:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="173"/>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="210"/>
        <source>Keep the part of the photo that the game&apos;s frame holds, chosen by you</source>
        <translation>Keep the part of the photo that the game&apos;s frame holds, chosen by you</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="283"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>A syllable is empty: there is a hyphen too many.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="285"/>
        <source>A word cannot hold %1: the file name uses them.</source>
        <translation>A word cannot hold %1: the file name uses them.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="287"/>
        <source>The game cannot show %1. Use the letters of Western European languages.</source>
        <translation>The game cannot show %1. Use the letters of Western European languages.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="294"/>
        <source>At most %1 letters, as many as the board shows: this word has %2.</source>
        <translation>At most %1 letters, as many as the board shows: this word has %2.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="314"/>
        <source>No picture yet:
find one by its word</source>
        <translation>No picture yet:
find one by its word</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="347"/>
        <source>Suggested: %1</source>
        <translation>Suggested: %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="348"/>
        <source>Use It (Tab)</source>
        <translation>Use It (Tab)</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="359"/>
        <source>%1 is already there.</source>
        <translation>%1 is already there.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word Again…</source>
        <translation>Record the &amp;Word Again…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="436"/>
        <source>%1 as one tile: nothing to put in order. Use %2?</source>
        <translation>%1 as one tile: nothing to put in order. Use %2?</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="439"/>
        <source>&amp;Use %1</source>
        <translation>&amp;Use %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="290"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>At most nine syllables: this word has %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="164"/>
        <source>Word, in &amp;syllables:</source>
        <translation>Word, in &amp;syllables:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="281"/>
        <source>Type the word, its syllables separated by hyphens: %1.</source>
        <translation>Type the word, its syllables separated by hyphens: %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="292"/>
        <source>The word is too long for a file name.</source>
        <translation>The word is too long for a file name.</translation>
    </message>
</context>
<context>
    <name>manager::WordRecorder</name>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="111"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>The program&apos;s sound cannot be used: %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="112"/>
        <source>There is no microphone to record from.</source>
        <translation>There is no microphone to record from.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="130"/>
        <source>The microphone cannot be opened.</source>
        <translation>The microphone cannot be opened.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="181"/>
        <source>The microphone went away (the sound server stopped); nothing was recorded.</source>
        <translation>The microphone went away (the sound server stopped); nothing was recorded.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="182"/>
        <source>The microphone went away (the sound server stopped); what was recorded before is kept.</source>
        <translation>The microphone went away (the sound server stopped); what was recorded before is kept.</translation>
    </message>
</context>
</TS>
