<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ContentFolder</name>
    <message>
        <location filename="../contentfolder.cpp" line="58"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="66"/>
        <location filename="../contentfolder.cpp" line="163"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="73"/>
        <location filename="../contentfolder.cpp" line="158"/>
        <source>Cannot make the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <location filename="../picturefiles.cpp" line="81"/>
        <location filename="../picturefiles.cpp" line="207"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="91"/>
        <location filename="../picturefiles.cpp" line="205"/>
        <source>%1 exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="94"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="156"/>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="159"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="166"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="220"/>
        <source>No trash can take %1, so it was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="239"/>
        <source>No trash can take the original of %1, so it was not shrunk.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="52"/>
        <source>Make My Own Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="55"/>
        <source>Tessellino pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="114"/>
        <source>&amp;Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="126"/>
        <source>&amp;Add Pictures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="128"/>
        <source>&amp;Paste Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="130"/>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="132"/>
        <source>&amp;Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="133"/>
        <source>Move to &amp;Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="136"/>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="140"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="144"/>
        <source>Replace a picture larger than 1024 pixels by a smaller copy; the original goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="154"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="156"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="160"/>
        <source>Pictures of the game in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="219"/>
        <source>Add Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="220"/>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="234"/>
        <source>The clipboard holds no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="281"/>
        <source>Add a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="287"/>
        <source>Added %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="306"/>
        <source>Rename a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="315"/>
        <source>Renamed %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="342"/>
        <source>Moved %1 to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="352"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="140"/>
        <source>No syllable markers: the word has no syllables, and any empty tile solves it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="142"/>
        <source>The syllable markers are out of order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="144"/>
        <source>The marker [%1] stands more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="146"/>
        <source>The marker [%1] is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="148"/>
        <source>More than nine syllables: the game deals the first nine only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="150"/>
        <source>The syllable before [%1] is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="152"/>
        <source>&quot;%1&quot; stands outside a syllable marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="154"/>
        <source>&quot;%1&quot; after the last marker is on no tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="156"/>
        <source>The name ends in &quot;%1&quot;: the solved word shows it. Write &quot;.jpg&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="167"/>
        <source>The name holds characters the game cannot show (%1): it shows &quot;?&quot; and cannot open the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="174"/>
        <source>Larger than %1 pixels: it takes %2 ms to show. Shrink it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="179"/>
        <source>The file is empty (0 bytes): the game shows no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="183"/>
        <source>This is a folder or another entry that is no file: the game cannot open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="186"/>
        <source>The game cannot show it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="192"/>
        <source>The same word as %1 and %n other(s).</source>
        <translation>
            <numerusform>The same word as %1 and %n other.</numerusform>
            <numerusform>The same word as %1 and %n others.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="195"/>
        <source>The same word as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="221"/>
        <source>The folder holds no pictures yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="222"/>
        <source>%n picture(s) ready</source>
        <translation>
            <numerusform>%n picture ready</numerusform>
            <numerusform>%n pictures ready</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="222"/>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="223"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n with problems</numerusform>
            <numerusform>%n with problems</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="225"/>
        <source>Checking %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="263"/>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="267"/>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="279"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="281"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="283"/>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="285"/>
        <source>Solved word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="287"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="289"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="291"/>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="50"/>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="54"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="56"/>
        <source>far-fal-la</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="67"/>
        <source>&amp;Word, in syllables:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="68"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="69"/>
        <source>Tile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="70"/>
        <source>Solved word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="71"/>
        <source>Hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="72"/>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="95"/>
        <source>Type the word, its syllables separated by hyphens: far-fal-la.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="97"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="99"/>
        <source>A word cannot hold &quot;%1&quot;: brackets, digits, dots and slashes belong to the file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="102"/>
        <source>The game cannot show &quot;%1&quot;. Use the letters of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="107"/>
        <source>The word is too long for a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="117"/>
        <source>A picture named %1 is in the folder already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
