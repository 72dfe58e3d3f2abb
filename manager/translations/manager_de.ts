<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="49"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation>Der Bilderordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="57"/>
        <source>No pictures: the game cannot deal. Add pictures to %1.</source>
        <translation>Keine Bilder: Das Spiel kann nicht austeilen. Legen Sie Bilder in %1 ab.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="138"/>
        <source>[practice] most_syllables=%1: no picture has so few syllables, so the game deals from every picture.</source>
        <translation>[practice] most_syllables=%1: Kein Bild hat so wenige Silben, darum teilt das Spiel aus allen Bildern aus.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="142"/>
        <source>[practice] most_syllables=%1: only %2 pictures have at most %1 syllables, so the game deals them with repeats.</source>
        <translation>[practice] most_syllables=%1: Nur %2 Bilder haben höchstens %1 Silben, darum teilt das Spiel sie mit Wiederholungen aus.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation>Das Menü kann %1 nicht nennen: Der Name ist nicht in UTF-8 geschrieben.</translation>
    </message>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation>Das Menü kann %1 nicht nennen: Der Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
</context>
<context>
    <name>classroom</name>
    <message>
        <location filename="../../classroom/classlist.cpp" line="76"/>
        <source>the first name is empty</source>
        <translation>der Vorname ist leer</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="78"/>
        <source>the first name holds a tab, a line break or another control character</source>
        <translation>der Vorname enthält einen Tabulator, einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="80"/>
        <source>the first name is longer than %1 characters</source>
        <translation>der Vorname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="154"/>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="167"/>
        <source>a class list of a later version of Tessellino (%1)</source>
        <translation>eine Klassenliste einer neueren Version von Tessellino (%1)</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="175"/>
        <source>expected an id, a sign and a first name separated by tabs</source>
        <translation>erwartet wurden eine Kennung, ein Zeichen und ein Vorname, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="181"/>
        <source>the id &quot;%1&quot; is no UUID</source>
        <translation>die Kennung „%1“ ist keine UUID</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="188"/>
        <source>the id %1 is already on an earlier line</source>
        <translation>die Kennung %1 steht schon in einer früheren Zeile</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="192"/>
        <source>the sign is empty or longer than %1 characters</source>
        <translation>das Zeichen ist leer oder länger als %1 Zeichen</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="196"/>
        <source>the sign &quot;%1&quot; is no emoji</source>
        <translation>das Zeichen „%1“ ist kein Emoji</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="339"/>
        <source>it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place</source>
        <translation>es ist ein symbolischer Verweis, und die Klassenliste wird nie über einen Verweis gelesen oder geschrieben (er könnte zu einer anderen Datei führen); legen Sie die Liste selbst an seine Stelle</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="342"/>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="344"/>
        <source>it is larger than a class list can be</source>
        <translation>sie ist größer, als eine Klassenliste sein kann</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="352"/>
        <source>The class list %1 could not be written: %2</source>
        <translation>Die Klassenliste %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="392"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="399"/>
        <source>Class list, line %1: %2</source>
        <translation>Klassenliste, Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="400"/>
        <source>The class list cannot be used: %1</source>
        <translation>Die Klassenliste kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="413"/>
        <location filename="../../classroom/classlist.cpp" line="492"/>
        <location filename="../../classroom/classlist.cpp" line="516"/>
        <source>it was written by a later version of Tessellino</source>
        <translation>sie wurde von einer neueren Version von Tessellino geschrieben</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="432"/>
        <source>%1 is no longer in the class list: it was changed on another computer.</source>
        <translation>%1 ist nicht mehr in der Klassenliste: Sie wurde auf einem anderen Computer geändert.</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="476"/>
        <source>another computer is changing the class list; try again in a moment</source>
        <translation>ein anderer Computer ändert gerade die Klassenliste; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="478"/>
        <location filename="../../classroom/classlist.cpp" line="520"/>
        <source>its folder cannot be written</source>
        <translation>in seinen Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="481"/>
        <source>its lock file %1 cannot be made</source>
        <translation>seine Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../../classroom/progress.cpp" line="33"/>
        <source>The results could not be read: %1</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="109"/>
        <source>another program holds the database and did not let go in time</source>
        <translation>ein anderes Programm hält die Datenbank und hat sie nicht rechtzeitig freigegeben</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="112"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="114"/>
        <source>the database or its folder cannot be written</source>
        <translation>die Datenbank oder ihr Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="177"/>
        <source>The results database refused a statement: %1</source>
        <translation>Die Ergebnisdatenbank hat eine Anweisung abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="186"/>
        <location filename="../../classroom/resultstore.cpp" line="194"/>
        <source>The results database could not be written or read: %1</source>
        <translation>Die Ergebnisdatenbank konnte nicht geschrieben oder gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="220"/>
        <source>The results database could not begin a transaction: %1</source>
        <translation>Die Ergebnisdatenbank konnte keine Transaktion beginnen: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="239"/>
        <location filename="../../classroom/resultstore.cpp" line="243"/>
        <source>The results database could not commit: %1</source>
        <translation>Die Ergebnisdatenbank konnte nicht festschreiben: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="277"/>
        <source>The results database %1 cannot be used now: %2. It is kept as it is; the games played meanwhile are written when it can be.</source>
        <translation>Die Ergebnisdatenbank %1 kann jetzt nicht verwendet werden: %2. Sie bleibt, wie sie ist; die inzwischen gespielten Spiele werden geschrieben, sobald es geht.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="328"/>
        <source>The results database %1 is damaged and could not be set aside: %2</source>
        <translation>Die Ergebnisdatenbank %1 ist beschädigt und konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="370"/>
        <source>The results database %1 could not be put in WAL mode: %2</source>
        <translation>Die Ergebnisdatenbank %1 konnte nicht in den WAL-Modus versetzt werden: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="430"/>
        <source>The folder of the results %1 cannot be made: %2</source>
        <translation>Der Ordner der Ergebnisse %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="451"/>
        <source>The results database %1 was made by a later version of Tessellino (its schema is version %2, this program knows %3); it is left as it is and no results are written. Update Tessellino.</source>
        <translation>Die Ergebnisdatenbank %1 wurde von einer neueren Version von Tessellino angelegt (ihr Schema hat Version %2, dieses Programm kennt %3); sie bleibt, wie sie ist, und es werden keine Ergebnisse geschrieben. Aktualisieren Sie Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="477"/>
        <source>The results database %1 was %2; it has been renamed %3 and a new one made.</source>
        <translation>Die Ergebnisdatenbank %1 war %2; sie wurde in %3 umbenannt und eine neue angelegt.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="482"/>
        <source>not Tessellino&apos;s</source>
        <translation>nicht von Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="483"/>
        <source>damaged or no database</source>
        <translation>beschädigt oder keine Datenbank</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="489"/>
        <source>The results database %1 cannot be made.</source>
        <translation>Die Ergebnisdatenbank %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="500"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt fehlt (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="505"/>
        <source>The results server %1 cannot be reached or refused the login: %2</source>
        <translation>Der Ergebnisserver %1 ist nicht erreichbar oder hat die Anmeldung abgelehnt: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="536"/>
        <source>The results database was made by a later version of Tessellino (its schema is version %1, this program knows %2); it is left as it is and no results are written there. Update Tessellino.</source>
        <translation>Die Ergebnisdatenbank wurde von einer neueren Version von Tessellino angelegt (ihr Schema hat Version %1, dieses Programm kennt %2); sie bleibt, wie sie ist, und es werden dort keine Ergebnisse geschrieben. Aktualisieren Sie Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="717"/>
        <source>The results database holds no game %1.</source>
        <translation>Die Ergebnisdatenbank enthält kein Spiel %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="841"/>
        <source>The child&apos;s results are deleted, but the results database could not be rewritten, so its free pages may still hold their name: %1</source>
        <translation>Die Ergebnisse des Kindes sind gelöscht, aber die Ergebnisdatenbank konnte nicht neu geschrieben werden; ihre freien Seiten können daher noch seinen Namen enthalten: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="849"/>
        <source>The child&apos;s results are deleted, but the results database&apos;s log could not be emptied: %1</source>
        <translation>Die Ergebnisse des Kindes sind gelöscht, aber das Protokoll der Ergebnisdatenbank konnte nicht geleert werden: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="863"/>
        <source>Results cannot be recorded on this computer now: %1. The game keeps its games while it runs and writes them when it can; games played after it closes are lost until this is put right.</source>
        <translation>Auf diesem Computer können jetzt keine Ergebnisse aufgezeichnet werden: %1. Das Spiel behält seine Spiele, solange es läuft, und schreibt sie, sobald es kann; Spiele nach seinem Schließen gehen verloren, bis das behoben ist.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="871"/>
        <location filename="../../classroom/resultstore.cpp" line="887"/>
        <source>the disk of %1 is full</source>
        <translation>der Datenträger von %1 ist voll</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="874"/>
        <location filename="../../classroom/resultstore.cpp" line="890"/>
        <source>%1 or its folder cannot be written</source>
        <translation>%1 oder sein Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="883"/>
        <source>another program holds %1 and did not let go in time</source>
        <translation>ein anderes Programm hält %1 und hat es nicht rechtzeitig freigegeben</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="107"/>
        <source>The results server must be a PostgreSQL address starting with postgresql://, such as postgresql://tess@school-server/tessellino; &quot;%1&quot; is not.</source>
        <translation>Der Ergebnisserver muss eine PostgreSQL-Adresse sein, die mit postgresql:// beginnt, etwa postgresql://tess@school-server/tessellino; „%1“ ist keine.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="112"/>
        <source>The results server address cannot be read without PostgreSQL&apos;s client library (Debian&apos;s libpq5): %1</source>
        <translation>Die Adresse des Ergebnisservers kann ohne die Client-Bibliothek von PostgreSQL (Debians libpq5) nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="118"/>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="120"/>
        <source>The results server address &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Adresse des Ergebnisservers „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="140"/>
        <source>The results server address holds a password, which whoever reads the address could use (%1 is read by every computer of the school, a command line stays in the shell&apos;s history): the password belongs in the user&apos;s ~/.pgpass. Remove it from the address.</source>
        <translation>Die Adresse des Ergebnisservers enthält ein Passwort, das jeder nutzen könnte, der die Adresse liest (%1 wird von jedem Computer der Schule gelesen, eine Befehlszeile bleibt im Verlauf der Shell): Das Passwort gehört in die ~/.pgpass des Benutzers. Entfernen Sie es aus der Adresse.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="150"/>
        <source>The results server address has a &apos;;&apos; in its %1, which cannot be passed on.</source>
        <translation>Die Adresse des Ergebnisservers hat ein „;“ in ihrem %1, das nicht weitergegeben werden kann.</translation>
    </message>
</context>
<context>
    <name>classroom::ResultsService</name>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="272"/>
        <source>%n game(s) could not be written to the results database and are lost: %1</source>
        <translation>
            <numerusform>%n Spiel konnte nicht in die Ergebnisdatenbank geschrieben werden und ist verloren: %1</numerusform>
            <numerusform>%n Spiele konnten nicht in die Ergebnisdatenbank geschrieben werden und sind verloren: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="322"/>
        <source>%1 (%n game(s) kept by the game, written when the database can be)</source>
        <translation>
            <numerusform>%1 (%n Spiel vom Spiel behalten, geschrieben, sobald die Datenbank es erlaubt)</numerusform>
            <numerusform>%1 (%n Spiele vom Spiel behalten, geschrieben, sobald die Datenbank es erlaubt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Add a Child</source>
        <translation>Ein Kind hinzufügen</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Change a Child</source>
        <translation>Ein Kind ändern</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="89"/>
        <source>First name only</source>
        <translation>Nur der Vorname</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="91"/>
        <source>Find a sign by its word (cat, apple…)</source>
        <translation>Ein Zeichen nach seinem Wort finden (Katze, Apfel…)</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="99"/>
        <source>Signs</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="134"/>
        <source>&amp;First name:</source>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="135"/>
        <source>&amp;Sign:</source>
        <translation>&amp;Zeichen:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="147"/>
        <source>Pick a sign the child will know.</source>
        <translation>Suchen Sie ein Zeichen aus, das das Kind wiedererkennt.</translation>
    </message>
    <message>
        <location filename="../../pictures/emojidrawing.cpp" line="32"/>
        <source>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</source>
        <translation>Bilder werden unter den Emoji der Schrift Noto Color Emoji gesucht, die nicht installiert ist (Debian-Paket fonts-noto-color-emoji).</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="89"/>
        <source>%1 could not be put back and is in the trash as %2: %3</source>
        <translation>%1 konnte nicht zurückgelegt werden und liegt im Papierkorb als %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="98"/>
        <source>%1 was changed by another program after this step, so it was left as it is; this step cannot be taken on the changed file.</source>
        <translation>%1 wurde nach diesem Schritt von einem anderen Programm geändert und deshalb so gelassen; dieser Schritt lässt sich auf die geänderte Datei nicht anwenden.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="105"/>
        <source>%1 was changed in the trash by another program since it went there. Bring back the changed file?</source>
        <translation>%1 wurde im Papierkorb von einem anderen Programm geändert, seit es dort liegt. Die geänderte Datei zurückholen?</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="113"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation>%1 liegt wieder im Ordner; es wurde so gelassen und nichts wurde überschrieben. Benennen Sie es um oder entfernen Sie es und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="117"/>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 ist nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="118"/>
        <source>Cannot bring back %1: %2</source>
        <translation>%1 kann nicht zurückgeholt werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="226"/>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="233"/>
        <source>Rename %1 to %2</source>
        <translation>%1 in %2 umbenennen</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="241"/>
        <source>Move %1 to the trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="259"/>
        <source>Replace the picture of %1</source>
        <translation>Das Bild von %1 ersetzen</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="51"/>
        <location filename="../../pictures/trash.cpp" line="188"/>
        <location filename="../../pictures/trash.cpp" line="232"/>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr da.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="53"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation>%1 wurde seit der Prüfung von einem anderen Programm geändert. Sehen Sie es sich noch einmal an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="63"/>
        <location filename="../../pictures/picturefiles.cpp" line="65"/>
        <location filename="../../pictures/picturefiles.cpp" line="226"/>
        <source>%1 exists already.</source>
        <translation>%1 gibt es schon.</translation>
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
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="94"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="96"/>
        <source>your share of the disk is used up</source>
        <translation>Ihr Anteil am Datenträger ist aufgebraucht</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="98"/>
        <source>the disk can only be read</source>
        <translation>der Datenträger kann nur gelesen werden</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="145"/>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="148"/>
        <location filename="../../pictures/programfolder.cpp" line="57"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="154"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 ist kein lesbares Bild: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="228"/>
        <location filename="../../pictures/picturefiles.cpp" line="232"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="246"/>
        <location filename="../../pictures/picturefiles.cpp" line="252"/>
        <source>%1 was not removed: %2</source>
        <translation>%1 wurde nicht entfernt: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="287"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation>Eine kleinere Kopie von %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="291"/>
        <source>%1 was not shrunk: %2</source>
        <translation>%1 wurde nicht verkleinert: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="22"/>
        <source>Choose Rename… and type the word again in syllables.</source>
        <translation>Wählen Sie Umbenennen… und tippen Sie das Wort noch einmal in Silben.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="30"/>
        <source>The name does not say the syllables, so the tile is empty: %1</source>
        <translation>Der Name nennt die Silben nicht, darum ist das Plättchen leer: %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="31"/>
        <source>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</source>
        <translation>Der Name nennt die Silben nicht, darum ist das Plättchen leer: Wählen Sie Umbenennen… und tippen Sie %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="36"/>
        <source>The syllables are numbered out of order, so the word comes out jumbled. %1</source>
        <translation>Die Silben sind in falscher Reihenfolge nummeriert, darum kommt das Wort durcheinander heraus. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="38"/>
        <source>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</source>
        <translation>Die Silbennummer [%1] steht zweimal, darum fehlt dem Plättchen eine Silbe. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="42"/>
        <source>The syllable number [%1] is missing, so the tile is wrong. %2</source>
        <translation>Die Silbennummer [%1] fehlt, darum ist das Plättchen falsch. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="46"/>
        <source>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</source>
        <translation>Mehr als neun Silben: Das Spiel teilt nur die ersten neun aus. Wählen Sie Umbenennen… und kürzen Sie das Wort.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="49"/>
        <source>The syllable before [%1] is empty, so the tile has a gap. %2</source>
        <translation>Die Silbe vor [%1] ist leer, darum hat das Plättchen eine Lücke. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="53"/>
        <source>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</source>
        <translation>„%1“ steht außerhalb einer Silbennummer und erscheint im Wort. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="55"/>
        <source>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</source>
        <translation>„%1“ nach der letzten Silbe steht auf keinem Plättchen, aber das Wort zeigt es. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="58"/>
        <source>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</source>
        <translation>Der Name endet auf „%1“, was das Kind im gelösten Wort sieht. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="60"/>
        <source>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</source>
        <translation>Die Silbennummer %1 enthält eine 0: Das Spiel erkennt sie nicht und setzt die 0 ins Wort. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="65"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</source>
        <translation>„.jpg“ steht mitten im Namen: Das Wort des Spiels endet dort. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="67"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</source>
        <translation>Das Spiel liest diesen Namen anders: Sein gelöstes Wort ist „%1“. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="84"/>
        <source>The name holds a line break or another control character (%1), which no one sees: the child sees &quot;?&quot; in its place and no picture. Choose Rename… and type the word again in syllables.</source>
        <translation>Der Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen (%1), das niemand sieht: Das Kind sieht an seiner Stelle „?“ und kein Bild. Wählen Sie Umbenennen… und tippen Sie das Wort noch einmal in Silben.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="96"/>
        <source>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</source>
        <translation>Der Name enthält Zeichen, die das Spiel nicht zeigen kann (%1): Das Kind sieht „?“ und kein Bild. Wählen Sie Umbenennen… und verwenden Sie die Buchstaben westeuropäischer Sprachen.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="101"/>
        <source>Choose Move to Trash and add the picture again.</source>
        <translation>Wählen Sie In den Papierkorb verschieben und fügen Sie das Bild noch einmal hinzu.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="107"/>
        <source>Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.</source>
        <translation>Größer als %1 Pixel: Das Kind wartet, während das Spiel es öffnet. Wählen Sie Verkleinern.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="110"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation>Im Spiel sieht es gestaucht aus. Wählen Sie In den Rahmen einpassen.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="113"/>
        <source>The file is empty (0 bytes): the child sees no picture. %1</source>
        <translation>Die Datei ist leer (0 Byte): Das Kind sieht kein Bild. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="117"/>
        <source>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</source>
        <translation>Das ist ein Ordner oder ein anderer Eintrag, der keine Datei ist: Das Spiel kann ihn nicht öffnen. Wählen Sie In den Papierkorb verschieben.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="122"/>
        <source>The game cannot show it and stops the child&apos;s turn with: %1 %2</source>
        <translation>Das Spiel kann es nicht zeigen und beendet den Zug des Kindes mit: %1 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="131"/>
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="133"/>
        <source>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</source>
        <translation>Dasselbe Wort wie %1: Das Kind kann nicht erkennen, welches Bild gemeint ist. Wählen Sie Umbenennen… oder In den Papierkorb verschieben.</translation>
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
            <numerusform>%n Bild bereit</numerusform>
            <numerusform>%n Bilder bereit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="162"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n mit Problemen</numerusform>
            <numerusform>%n mit Problemen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="72"/>
        <location filename="../../pictures/programfolder.cpp" line="135"/>
        <location filename="../../pictures/programfolder.cpp" line="333"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="131"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation>Es gibt keinen persönlichen Ordner für Ihre eigene Kopie.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="262"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation>Der Menüeintrag des Programms fehlt.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="326"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation>Es gibt keinen persönlichen Ordner für einen Menüeintrag.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="345"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation>Der Menüeintrag %1 startet das Spiel nicht mit Ihrer Kopie.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="78"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation>Es gibt keinen persönlichen Ordner und darum keinen Papierkorb.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="85"/>
        <location filename="../../pictures/trash.cpp" line="118"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation>Der Papierkorb %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="94"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="112"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation>Das Dateisystem von %1 hat keinen nutzbaren Papierkorb.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="189"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="212"/>
        <location filename="../../pictures/trash.cpp" line="219"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation>In den Papierkorb %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="233"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation>%1 kann nicht in den Papierkorb: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="236"/>
        <source>The trash holds too many files named like %1.</source>
        <translation>Der Papierkorb enthält zu viele Dateien mit einem Namen wie %1.</translation>
    </message>
</context>
<context>
    <name>manager::ClassPage</name>
    <message>
        <location filename="../classpage.cpp" line="166"/>
        <source>missed words come back</source>
        <translation>verfehlte Wörter kommen wieder</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="167"/>
        <source>no words come back</source>
        <translation>keine Wörter kommen wieder</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="169"/>
        <source>every word</source>
        <translation>alle Wörter</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="171"/>
        <source>words of one syllable</source>
        <translation>Wörter mit einer Silbe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="172"/>
        <source>words of %1 syllables at most</source>
        <translation>Wörter mit höchstens %1 Silben</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="179"/>
        <source>Practice of %1</source>
        <translation>Übung von %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="181"/>
        <location filename="../classpage.cpp" line="186"/>
        <source>As the Settings say</source>
        <translation>Wie in den Einstellungen</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="182"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="183"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="187"/>
        <source>Every word of the folder</source>
        <translation>Alle Wörter des Ordners</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="189"/>
        <source>One syllable</source>
        <translation>Eine Silbe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="190"/>
        <source>At most %1 syllables</source>
        <translation>Höchstens %1 Silben</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="193"/>
        <source>Settings of this child&apos;s own, before those of the Settings dialog: a child who reads already gets every word, one who starts gets short words.</source>
        <translation>Eigene Einstellungen dieses Kindes, die vor denen der Einstellungen gelten: Ein Kind, das schon liest, bekommt alle Wörter, eines, das anfängt, kurze Wörter.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="200"/>
        <source>&amp;Missed words come back:</source>
        <translation>&amp;Verfehlte Wörter kommen wieder:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="201"/>
        <source>&amp;Words:</source>
        <translation>&amp;Wörter:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="223"/>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="225"/>
        <source>Children of the class</source>
        <translation>Kinder der Klasse</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="243"/>
        <source>The class list cannot be used: %1</source>
        <translation>Die Klassenliste kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="249"/>
        <source>Line %1 of the class list was passed over: %2</source>
        <translation>Zeile %1 der Klassenliste wurde übergangen: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../classpage.cpp" line="252"/>
        <source>…and %n more lines passed over.</source>
        <translation>
            <numerusform>…und %n weitere Zeile übergangen.</numerusform>
            <numerusform>…und %n weitere Zeilen übergangen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="254"/>
        <source>These lines are kept in the file as they are: a change to the class never removes them. Mend them there by hand.</source>
        <translation>Diese Zeilen bleiben in der Datei, wie sie sind: Eine Änderung der Klasse entfernt sie nie. Berichtigen Sie sie dort von Hand.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="258"/>
        <source>The class list cannot be changed: %1</source>
        <translation>Die Klassenliste kann nicht geändert werden: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="270"/>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="271"/>
        <source>&amp;Change…</source>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="272"/>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="273"/>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="274"/>
        <source>Prac&amp;tice…</source>
        <translation>Ü&amp;bung…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="275"/>
        <source>&amp;Forget This Child…</source>
        <translation>Dieses Kind &amp;vergessen…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="278"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="279"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="291"/>
        <source>The game opens on these children&apos;s signs. First names only; the list is kept in the program folder, so every computer playing from it has the same class.</source>
        <translation>Das Spiel öffnet mit den Zeichen dieser Kinder. Nur Vornamen; die Liste liegt im Programmordner, sodass jeder Computer, der von dort spielt, dieselbe Klasse hat.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="304"/>
        <source>Problems</source>
        <translation>Probleme</translation>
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
        <translation>Suchen Sie ein Zeichen aus, das das Kind wiedererkennt.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="404"/>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="414"/>
        <location filename="../classpage.cpp" line="443"/>
        <location filename="../classpage.cpp" line="454"/>
        <source>No child is chosen.</source>
        <translation>Es ist kein Kind gewählt.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="423"/>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="434"/>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="447"/>
        <source>Change the practice of %1</source>
        <translation>Die Übung von %1 ändern</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="513"/>
        <source>%1 is forgotten on this computer; the school&apos;s server will forget them when it can be reached (%2).</source>
        <translation>%1 ist auf diesem Computer vergessen; der Server der Schule vergisst das Kind, sobald er erreichbar ist (%2).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="489"/>
        <source>The results databases set aside as damaged may still hold older results of %1; move them to the trash when they are no longer needed: %2</source>
        <translation>Die als beschädigt beiseitegelegten Ergebnisdatenbanken können noch ältere Ergebnisse von %1 enthalten; verschieben Sie sie in den Papierkorb, wenn sie nicht mehr gebraucht werden: %2</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="578"/>
        <source>Forget This Child</source>
        <translation>Dieses Kind vergessen</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="579"/>
        <source>Forget %1? The child leaves the class list, and every result of theirs is removed from this computer and from the school&apos;s server. This cannot be undone.</source>
        <translation>%1 vergessen? Das Kind verlässt die Klassenliste, und alle seine Ergebnisse werden von diesem Computer und vom Server der Schule gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="584"/>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
</context>
<context>
    <name>manager::CopyStartDialog</name>
    <message>
        <location filename="../copystartdialog.cpp" line="32"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="34"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="36"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="38"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="40"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="47"/>
        <source>An &amp;empty folder: I add my own words</source>
        <translation>Ein &amp;leerer Ordner: Ich füge meine eigenen Wörter hinzu</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="49"/>
        <source>Make My Own Copy</source>
        <translation>Eigene Kopie anlegen</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="50"/>
        <source>Your own copy holds the words the game deals. The game speaks them, and starts its captions, in the language set below.</source>
        <translation>Ihre Kopie enthält die Wörter, die das Spiel austeilt. Das Spiel spricht sie und beginnt seine Beschriftung in der unten gewählten Sprache.</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="63"/>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="65"/>
        <source>&amp;Make the Copy</source>
        <translation>&amp;Kopie anlegen</translation>
    </message>
    <message numerus="yes">
        <location filename="../copystartdialog.cpp" line="82"/>
        <source>Its &amp;words to start with: %n picture(s), which you may change</source>
        <translation>
            <numerusform>Seine &amp;Wörter zum Anfang: %n Bild, das Sie ändern können</numerusform>
            <numerusform>Seine &amp;Wörter zum Anfang: %n Bilder, die Sie ändern können</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::CropDialog</name>
    <message>
        <location filename="../cropdialog.cpp" line="122"/>
        <source>Crop to the Frame</source>
        <translation>Auf den Rahmen zuschneiden</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="125"/>
        <source>Move the frame over the part of the photo to keep; the rest is cut off.</source>
        <translation>Schieben Sie den Rahmen über den Teil des Fotos, der bleiben soll; der Rest wird abgeschnitten.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="126"/>
        <source>Move the frame over the part of %1 to keep; the rest is cut off, and the original goes to the trash.</source>
        <translation>Schieben Sie den Rahmen über den Teil von %1, der bleiben soll; der Rest wird abgeschnitten, und das Original kommt in den Papierkorb.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="133"/>
        <source>C&amp;rop</source>
        <translation>&amp;Zuschneiden</translation>
    </message>
</context>
<context>
    <name>manager::CropFrameView</name>
    <message>
        <location filename="../cropdialog.cpp" line="28"/>
        <source>The part of the photo kept</source>
        <translation>Der behaltene Teil des Fotos</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Make My Own Copy</source>
        <translation>Eigene Kopie anlegen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="117"/>
        <location filename="../managerwindow.cpp" line="681"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="122"/>
        <source>Tessellino pictures</source>
        <translation>Tessellino-Bilder</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="142"/>
        <source>Pictures of the game</source>
        <translation>Bilder des Spiels</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="185"/>
        <source>No words yet</source>
        <translation>Noch keine Wörter</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="289"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="273"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="279"/>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="299"/>
        <source>&amp;New Word…</source>
        <translation>&amp;Neues Wort…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="300"/>
        <source>Type a word and find its picture</source>
        <translation>Ein Wort tippen und sein Bild finden</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="301"/>
        <source>&amp;Add Pictures…</source>
        <translation>Bilder &amp;hinzufügen…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="303"/>
        <source>&amp;Paste Picture</source>
        <translation>Bild ein&amp;fügen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="305"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="308"/>
        <source>&amp;Shrink</source>
        <translation>&amp;Verkleinern</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>&amp;Fit to the Frame</source>
        <translation>In den &amp;Rahmen einpassen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="311"/>
        <source>&amp;Crop to the Frame…</source>
        <translation>Auf den Rahmen &amp;zuschneiden…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="313"/>
        <source>Keep the part of a photo that the game&apos;s frame holds, chosen by you; the original goes to the trash.</source>
        <translation>Den Teil eines Fotos behalten, den der Rahmen des Spiels fasst, von Ihnen gewählt; das Original kommt in den Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="317"/>
        <location filename="../managerwindow.cpp" line="664"/>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="319"/>
        <source>Record the &amp;Word…</source>
        <translation>&amp;Wort aufnehmen…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="322"/>
        <source>Re&amp;load</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="326"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Ein Bild größer als %1 Pixel durch eine kleinere Kopie ersetzen; das Original kommt in den Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="333"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation>Einem Bild die Form des Spielrahmens geben, mit weißen Rändern, damit das Spiel es nicht staucht; das Original kommt in den Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="339"/>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="340"/>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="343"/>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="362"/>
        <source>&amp;Settings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="363"/>
        <source>&amp;Game Settings…</source>
        <translation>&amp;Spieleinstellungen…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="367"/>
        <source>C&amp;lassroom</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="368"/>
        <source>&amp;Class…</source>
        <translation>&amp;Klasse…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="373"/>
        <source>&amp;Progress…</source>
        <translation>&amp;Fortschritt…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="378"/>
        <source>&amp;Sending of Results…</source>
        <translation>&amp;Senden der Ergebnisse…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="387"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="394"/>
        <source>&amp;Guide for Teachers</source>
        <translation>&amp;Anleitung für Lehrkräfte</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="397"/>
        <source>&amp;Play the Game</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="398"/>
        <source>&amp;Open the Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="400"/>
        <source>&amp;About Tessellino</source>
        <translation>Ü&amp;ber Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="401"/>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="436"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation>Fügen Sie Bilder hinzu: Jedes wird ein Wort des Spiels.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="437"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation>Dieser Ordner enthält keine Bilder und kann nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation>Einstellungen gespeichert; das Spiel übernimmt sie beim nächsten Start.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="459"/>
        <source>Guide for Teachers</source>
        <translation>Anleitung für Lehrkräfte</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="479"/>
        <source>About Tessellino</source>
        <translation>Über Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="482"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1, and the pictures found by their word from Noto Emoji&apos;s artwork (Google), under the Apache License 2.0; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;Ein Wortspiel für kleine Kinder: Silben zu Bildern. Dieses Fenster verwaltet seine Bilder.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Die Beispielbilder stammen aus Noto Color Emoji (Google), unter der SIL Open Font License 1.1, und die nach ihrem Wort gefundenen Bilder aus den Zeichnungen von Noto Emoji (Google), unter der Apache License 2.0; die Buchstaben des Spielbretts sind Liberation Mono, unter der SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, libjpeg-turbo und espeak-ng.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="499"/>
        <source>The game could not be started.</source>
        <translation>Das Spiel konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="507"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation>Kein Programm ist zum Öffnen von Ordnern eingestellt. Die Bilder liegen in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="551"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>Das sind Ihre eigenen Bilder, in %1. Das Spiel im Menü verwendet sie.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="554"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation>Die Bilder in %1 können nicht geändert werden: Sie dürfen in diesem Ordner nicht schreiben.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="556"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>Die Bilder in %1 können nicht geändert werden. Legen Sie eine eigene Kopie an, um Bilder hinzuzufügen, umzubenennen und zu entfernen; das Spiel im Menü verwendet dann Ihre Kopie.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="560"/>
        <source>Pictures of the game in %1.</source>
        <translation>Bilder des Spiels in %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="663"/>
        <source>Move %n Pictures to &amp;Trash</source>
        <translation>
            <numerusform>%n Bild in den &amp;Papierkorb verschieben</numerusform>
            <numerusform>%n Bilder in den &amp;Papierkorb verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="665"/>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="742"/>
        <source>Cannot undo: %1</source>
        <translation>Rückgängig nicht möglich: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="748"/>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="763"/>
        <source>Cannot redo: %1</source>
        <translation>Wiederherstellen nicht möglich: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="767"/>
        <source>Redone: %1.</source>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="794"/>
        <source>Add Pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="795"/>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="809"/>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="895"/>
        <source>Add a Picture</source>
        <translation>Ein Bild hinzufügen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="919"/>
        <source>Added %1.</source>
        <translation>%1 hinzugefügt.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="930"/>
        <source>Replaced the picture of %1; the old one is in the trash.</source>
        <translation>Das Bild von %1 wurde ersetzt; das alte liegt im Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="957"/>
        <source>Record the word of %1</source>
        <translation>Das Wort von %1 aufnehmen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="959"/>
        <source>Remove the recorded word of %1</source>
        <translation>Das aufgenommene Wort von %1 entfernen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="962"/>
        <source>The recorded word of %1 is saved.</source>
        <translation>Das aufgenommene Wort von %1 ist gespeichert.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="963"/>
        <source>The recorded word of %1 is in the trash.</source>
        <translation>Das aufgenommene Wort von %1 liegt im Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="984"/>
        <source>Rename a Picture</source>
        <translation>Ein Bild umbenennen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1002"/>
        <source>Renamed %1 to %2.</source>
        <translation>%1 in %2 umbenannt.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Fit %1 to the frame</source>
        <translation>In den Rahmen einpassen: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Shrink %1</source>
        <translation>Verkleinern: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1017"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation>%1 in den Rahmen eingepasst; das Original liegt im Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1018"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>%1 verkleinert; das Original liegt im Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1039"/>
        <source>Crop %1 to the frame</source>
        <translation>Auf den Rahmen zuschneiden: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1042"/>
        <source>Cropped %1 to the frame; the original is in the trash.</source>
        <translation>%1 auf den Rahmen zugeschnitten; das Original liegt im Papierkorb.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1130"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1163"/>
        <source>Moved %1 to the trash.</source>
        <translation>%1 in den Papierkorb verschoben.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1171"/>
        <source>Move %n pictures to the trash</source>
        <translation>
            <numerusform>%n Bild in den Papierkorb verschieben</numerusform>
            <numerusform>%n Bilder in den Papierkorb verschieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1172"/>
        <source>Moved %n pictures to the trash.</source>
        <translation>
            <numerusform>%n Bild in den Papierkorb verschoben.</numerusform>
            <numerusform>%n Bilder in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1184"/>
        <source>&amp;Use the Voice of the Words</source>
        <translation>Stimme der Wörter &amp;verwenden</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1185"/>
        <source>&amp;Keep This Voice</source>
        <translation>Diese Stimme &amp;behalten</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1220"/>
        <source>The words of this folder are %1, but the game speaks them with the %2 voice.</source>
        <translation>Die Wörter dieses Ordners sind auf %1, aber das Spiel spricht sie mit der Stimme für %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1223"/>
        <source>&amp;Use the %1 Voice</source>
        <translation>Stimme für %1 &amp;verwenden</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1237"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1242"/>
        <source>The game speaks with the %1 voice from its next start.</source>
        <translation>Das Spiel spricht ab seinem nächsten Start mit der Stimme für %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1260"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1083"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>Ihre eigene Kopie liegt in %1; das Spiel im Menü verwendet sie jetzt.</translation>
    </message>
</context>
<context>
    <name>manager::PictureSearchDialog</name>
    <message>
        <location filename="../picturesearchdialog.cpp" line="73"/>
        <source>Find a Picture</source>
        <translation>Ein Bild finden</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="74"/>
        <source>gatto</source>
        <translation>Katze</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="87"/>
        <source>&amp;Use This Picture</source>
        <translation>Dieses Bild &amp;verwenden</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="134"/>
        <source>No picture is named &quot;%1&quot;. Try another word, or add a photo.</source>
        <translation>Kein Bild heißt „%1“. Versuchen Sie ein anderes Wort oder fügen Sie ein Foto hinzu.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="290"/>
        <source>The folder holds no pictures yet.</source>
        <translation>Der Ordner enthält noch keine Bilder.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="293"/>
        <source>Checking %1 of %2…</source>
        <translation>Prüfe %1 von %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="332"/>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="334"/>
        <source>No problems</source>
        <translation>Keine Probleme</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="336"/>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="352"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="358"/>
        <source>Checking…</source>
        <translation>Prüfe…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="439"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="441"/>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="443"/>
        <source>Tile</source>
        <translation>Plättchen</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="445"/>
        <source>Solved word</source>
        <translation>Gelöstes Wort</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="447"/>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="451"/>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>manager::ProgressPage</name>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Words found</source>
        <translation>Gefundene Wörter</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Wrong tiles</source>
        <translation>Falsche Plättchen</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Seconds to find</source>
        <translation>Sekunden bis gefunden</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Children who find it hard (missed, wrong tiles)</source>
        <translation>Kinder, denen es schwerfällt (verfehlt, falsche Plättchen)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="95"/>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="97"/>
        <source>School %1</source>
        <translation>Schule %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="98"/>
        <source>Every school on the server</source>
        <translation>Alle Schulen auf dem Server</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="100"/>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="114"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="131"/>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="150"/>
        <source>&amp;Children</source>
        <translation>&amp;Kinder</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="151"/>
        <source>&amp;Words</source>
        <translation>&amp;Wörter</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="153"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="154"/>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="155"/>
        <source>The child&apos;s words</source>
        <translation>Die Wörter des Kindes</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="156"/>
        <source>Words children find hard</source>
        <translation>Wörter, die Kindern schwerfallen</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="157"/>
        <source>The child&apos;s games day by day</source>
        <translation>Die Spiele des Kindes Tag für Tag</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="163"/>
        <source>&amp;Export to CSV…</source>
        <translation>Als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="167"/>
        <source>Export the Results</source>
        <translation>Die Ergebnisse exportieren</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="168"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="185"/>
        <source>&amp;Results of:</source>
        <translation>Ergebnisse &amp;von:</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="210"/>
        <source>The game shows no children&apos;s signs and records no results of them: %1</source>
        <translation>Das Spiel zeigt keine Zeichen der Kinder und zeichnet keine ihrer Ergebnisse auf: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="256"/>
        <source>coming back: %1</source>
        <translation>kommen wieder: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="258"/>
        <source>resting: %1</source>
        <translation>ruhen: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="260"/>
        <source>On: %1 coming back, %2 resting</source>
        <translation>An: %1 kommen wieder, %2 ruhen</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="261"/>
        <source>every word alike so far</source>
        <translation>bisher alle Wörter gleich</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="268"/>
        <location filename="../progresspage.cpp" line="436"/>
        <location filename="../progresspage.cpp" line="527"/>
        <source>(no child chosen)</source>
        <translation>(kein Kind gewählt)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="287"/>
        <source>The results of every school this login may read, on the server %1.</source>
        <translation>Die Ergebnisse jeder Schule, die diese Anmeldung lesen darf, auf dem Server %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="290"/>
        <source>The school&apos;s results, on the server %1.</source>
        <translation>Die Ergebnisse der Schule, auf dem Server %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="294"/>
        <source>The server could not be used, so these are this computer&apos;s results only: %1</source>
        <translation>Der Server konnte nicht genutzt werden; das sind darum nur die Ergebnisse dieses Computers: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="310"/>
        <source>A damaged results database was set aside as %1: the results in it are not shown here.</source>
        <translation>Eine beschädigte Ergebnisdatenbank wurde als %1 beiseitegelegt: Ihre Ergebnisse werden hier nicht gezeigt.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="314"/>
        <source>This computer&apos;s results.</source>
        <translation>Die Ergebnisse dieses Computers.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="317"/>
        <source>Games waiting to be sent to the server: %1.</source>
        <translation>Spiele, die auf das Senden an den Server warten: %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="370"/>
        <source>Reading the results…</source>
        <translation>Die Ergebnisse werden gelesen…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="425"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="441"/>
        <source>; and %1 more</source>
        <translation>; und %1 weitere</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="458"/>
        <source>Practice of %1: %2</source>
        <translation>Übung von %1: %2</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="505"/>
        <source>%1, day by day</source>
        <translation>%1, Tag für Tag</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="508"/>
        <source>Days played</source>
        <translation>Gespielte Tage</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="509"/>
        <source>Weeks played (from Monday)</source>
        <translation>Gespielte Wochen (ab Montag)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="510"/>
        <source>Months played</source>
        <translation>Gespielte Monate</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="511"/>
        <source>Words found (solid, ●)</source>
        <translation>Gefundene Wörter (durchgezogen, ●)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="512"/>
        <source>Games (dashed, ■)</source>
        <translation>Spiele (gestrichelt, ■)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="530"/>
        <source>The results were exported to %1.</source>
        <translation>Die Ergebnisse wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="533"/>
        <source>The results could not be written to %1: %2</source>
        <translation>Die Ergebnisse konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>manager::RecordDialog</name>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Record</source>
        <translation>Auf&amp;nehmen</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="29"/>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="31"/>
        <source>Record the Word</source>
        <translation>Das Wort aufnehmen</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="33"/>
        <source>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</source>
        <translation>Sagen Sie &lt;b&gt;%1&lt;/b&gt;, nachdem Sie Aufnehmen gedrückt haben, und drücken Sie dann Stopp. Höchstens %2 Sekunden; die Stille davor und danach wird abgeschnitten.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="43"/>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="73"/>
        <source>Recording…</source>
        <translation>Aufnahme…</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="86"/>
        <source>Only silence was recorded. Speak closer to the microphone and try again.</source>
        <translation>Es wurde nur Stille aufgenommen. Sprechen Sie näher am Mikrofon und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="87"/>
        <source>Recorded %1 seconds.</source>
        <translation>%1 Sekunden aufgenommen.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="147"/>
        <source>The recording goes to the trash when you save.</source>
        <translation>Die Aufnahme kommt beim Speichern in den Papierkorb.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="164"/>
        <source>The recording of %1 is not finished. Throw it away?</source>
        <translation>Die Aufnahme von %1 ist nicht beendet. Verwerfen?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="166"/>
        <source>The recording of %1 is not removed yet. Remove it?</source>
        <translation>Die Aufnahme von %1 ist noch nicht entfernt. Entfernen?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="167"/>
        <source>The recording of %1 is not saved. Save it?</source>
        <translation>Die Aufnahme von %1 ist nicht gespeichert. Speichern?</translation>
    </message>
</context>
<context>
    <name>manager::SendingStatusDialog</name>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="36"/>
        <source>the server refused the login</source>
        <translation>der Server hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="37"/>
        <source>this computer may not write results</source>
        <translation>dieser Computer darf keine Ergebnisse schreiben</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="38"/>
        <source>the server&apos;s certificate cannot be checked</source>
        <translation>das Zertifikat des Servers kann nicht geprüft werden</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="39"/>
        <source>the server&apos;s results are of a newer version</source>
        <translation>die Ergebnisse des Servers sind von einer neueren Version</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="40"/>
        <source>the server was too busy to answer in time</source>
        <translation>der Server war zu beschäftigt, um rechtzeitig zu antworten</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="41"/>
        <source>the server cannot be reached</source>
        <translation>der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="42"/>
        <source>the server holds Tessellino&apos;s results twice; IT must keep one</source>
        <translation>der Server enthält die Ergebnisse von Tessellino doppelt; die IT muss einen Satz behalten</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="44"/>
        <source>the server refused the results</source>
        <translation>der Server hat die Ergebnisse abgelehnt</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="45"/>
        <source>the server&apos;s address cannot be read</source>
        <translation>die Adresse des Servers kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="46"/>
        <source>this computer&apos;s results cannot be read</source>
        <translation>die Ergebnisse dieses Computers können nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="62"/>
        <source>Sending of Results</source>
        <translation>Senden der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last game sent</source>
        <translation>Zuletzt gesendetes Spiel</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Games waiting</source>
        <translation>Wartende Spiele</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last heard of</source>
        <translation>Zuletzt gemeldet</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="67"/>
        <source>Computers of the school</source>
        <translation>Computer der Schule</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="75"/>
        <source>&amp;Send Now</source>
        <translation>&amp;Jetzt senden</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="76"/>
        <source>Sends this computer&apos;s waiting games, and again those the server lacks (after it was restored from a backup).</source>
        <translation>Sendet die wartenden Spiele dieses Computers und noch einmal die, die dem Server fehlen (nachdem er aus einer Sicherung wiederhergestellt wurde).</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="78"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="88"/>
        <location filename="../sendingstatusdialog.cpp" line="146"/>
        <source>Every computer of the school, as it last told the server:</source>
        <translation>Jeder Computer der Schule, wie er es dem Server zuletzt gemeldet hat:</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Sending…</source>
        <translation>Senden…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Reading the server…</source>
        <translation>Der Server wird gelesen…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="126"/>
        <source>No results server is named in the game&apos;s settings: each computer keeps its own results.</source>
        <translation>In den Einstellungen des Spiels ist kein Ergebnisserver genannt: Jeder Computer behält seine eigenen Ergebnisse.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="129"/>
        <source>The school&apos;s results server: %1.</source>
        <translation>Der Ergebnisserver der Schule: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="131"/>
        <source>Games waiting on this computer: %1.</source>
        <translation>Wartende Spiele auf diesem Computer: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="133"/>
        <source>Games the server had lost, sent again: %1.</source>
        <translation>Spiele, die der Server verloren hatte, erneut gesendet: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="136"/>
        <source>This computer cannot send its results: %1.</source>
        <translation>Dieser Computer kann seine Ergebnisse nicht senden: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="138"/>
        <source>This computer reaches the server.</source>
        <translation>Dieser Computer erreicht den Server.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="147"/>
        <source>The other computers&apos; reports cannot be read while this computer cannot reach the server.</source>
        <translation>Die Berichte der anderen Computer können nicht gelesen werden, solange dieser Computer den Server nicht erreicht.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="154"/>
        <source>none</source>
        <translation>keines</translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="59"/>
        <source>Say the words aloud</source>
        <translation>Die Wörter laut sprechen</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="60"/>
        <source>&amp;Try</source>
        <translation>&amp;Probieren</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="61"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation>Plättchen gleiten zurück, und ein beendetes Spiel wird gefeiert</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="62"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation>Zehn verschiedene Wörter in jedem Spiel (wo es zehn gibt)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="65"/>
        <source>Settings of the Game</source>
        <translation>Einstellungen des Spiels</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="68"/>
        <source> words a minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="92"/>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="98"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="101"/>
        <source>&amp;Language of the voice:</source>
        <translation>&amp;Sprache der Stimme:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="102"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="106"/>
        <source>The game starts &amp;in:</source>
        <translation>Das Spiel beginnt &amp;in:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="111"/>
        <source>A wrong tile shakes and a soft sound plays &amp;before it goes back</source>
        <translation>Ein falsches Plättchen wackelt, und ein leiser Ton erklingt, bevor es &amp;zurückgeht</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="121"/>
        <source>Empty: each computer keeps its own results. The password goes in ~/.pgpass, never here.</source>
        <translation>Leer: Jeder Computer behält seine eigenen Ergebnisse. Das Passwort gehört in ~/.pgpass, nie hierher.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="125"/>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="126"/>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="78"/>
        <source>Italian, the game&apos;s own words on its buttons</source>
        <translation>Italienisch, die eigenen Wörter des Spiels auf seinen Knöpfen</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="108"/>
        <source>&amp;Accented letters in capitals too (ÉLÉPHANT, KÄSE, ÁRBOL)</source>
        <translation>&amp;Umlaute und Akzente auch in Großbuchstaben (ÉLÉPHANT, KÄSE, ÁRBOL)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="109"/>
        <source>Off: capitals change a to z only, so a tile reads éLéPHANT.</source>
        <translation>Aus: Großbuchstaben ändern nur a bis z, ein Plättchen zeigt dann KäSE.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="112"/>
        <source>Nothing is counted: it only tells the child that the tile does not fit. Without the gliding tiles, only the sound.</source>
        <translation>Nichts wird gezählt: es sagt dem Kind nur, dass das Plättchen nicht passt. Ohne gleitende Plättchen nur der Ton.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="114"/>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="128"/>
        <source>Classroom l&amp;ock: full screen, the exit door quits only when held for two seconds</source>
        <translation>&amp;Klassensperre: Vollbild, die Ausgangstür beendet nur, wenn sie zwei Sekunden gehalten wird</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>Classroom</source>
        <translation>Klassenzimmer</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="131"/>
        <source>Results se&amp;rver:</source>
        <translation>&amp;Ergebnisserver:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>&amp;Keep results for:</source>
        <translation>Ergebnisse &amp;behalten:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="135"/>
        <source>A computer for children alone should run the kiosk compositor:
cage -- tessellino --folder /srv/tessellino</source>
        <translation>Ein Computer nur für Kinder sollte den Kiosk-Compositor verwenden:
cage -- tessellino --folder /srv/tessellino</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="139"/>
        <source>On a normal desktop the lock holds the keyboard while the game is in front, but the desktop may still show other windows.</source>
        <translation>Auf einem normalen Desktop hält die Sperre die Tastatur, solange das Spiel vorne ist, aber der Desktop kann noch andere Fenster zeigen.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="146"/>
        <source>Words a child &amp;missed come back more often, words found fast rest</source>
        <translation>Von einem Kind &amp;verfehlte Wörter kommen öfter, schnell gefundene ruhen</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="147"/>
        <source>Each child&apos;s own results set how likely each word is: words never dealt, missed or found slowly come more often; a word found fast three games running rests for three games. Only with a class list.</source>
        <translation>Die eigenen Ergebnisse jedes Kindes bestimmen, wie oft jedes Wort kommt: Nie ausgeteilte, verfehlte oder langsam gefundene Wörter kommen öfter; ein Wort, das dreimal hintereinander schnell gefunden wurde, ruht drei Spiele lang. Nur mit einer Klassenliste.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="153"/>
        <source>Any number</source>
        <translation>Beliebig viele</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="154"/>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllables at most</source>
        <translation> Silben höchstens</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="160"/>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="163"/>
        <source>&amp;Words of:</source>
        <translation>&amp;Wörter mit:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="185"/>
        <source>The game takes these settings at its next start.</source>
        <translation>Das Spiel übernimmt diese Einstellungen beim nächsten Start.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="219"/>
        <source>One-switch pla&amp;y</source>
        <translation>Spiel mit nur einem Sc&amp;halter</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="220"/>
        <source>The focus steps on by itself; any key or click takes a tile and drops it.</source>
        <translation>Die Auswahl rückt von selbst weiter; jede Taste oder jeder Klick nimmt ein Plättchen und legt es ab.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="227"/>
        <source> s on each step</source>
        <translation> s pro Schritt</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="228"/>
        <source>&amp;High contrast: black, white and yellow with thick frames</source>
        <translation>Hoher K&amp;ontrast: Schwarz, Weiß und Gelb mit dicken Rahmen</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="230"/>
        <source>A font made for early rea&amp;ders (Andika)</source>
        <translation>Eine Schrift für Leseanfänger (An&amp;dika)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="232"/>
        <source>Access</source>
        <translation>Zugänglichkeit</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="237"/>
        <source>Step &amp;pace:</source>
        <translation>Sch&amp;rittzeit:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="257"/>
        <source>No word of the folder has so few syllables: the game deals from every word.</source>
        <translation>Kein Wort des Ordners hat so wenige Silben: Das Spiel teilt aus allen Wörtern aus.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="260"/>
        <source>Only %1 words of the folder have at most %2 syllables: the game deals them, some twice in a game.</source>
        <translation>Nur %1 Wörter des Ordners haben höchstens %2 Silben: Das Spiel teilt sie aus, manche zweimal in einem Spiel.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllable</source>
        <translation> Silbe</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="281"/>
        <location filename="../settingsdialog.cpp" line="395"/>
        <source>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</source>
        <translation>%1 ist ein Verweis auf eine andere Datei; darum werden die Einstellungen nicht darüber gespeichert. Legen Sie eine eigene Datei an seine Stelle.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="288"/>
        <location filename="../settingsdialog.cpp" line="400"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation>%1 ist keine Einstellungsdatei, die das Spiel liest; darum können die Einstellungen hier nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="291"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation>Die Einstellungen können nicht geändert werden: Sie dürfen in diesem Ordner nicht schreiben.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="294"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation>Die Einstellungen können nicht geändert werden: %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="349"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation>Nicht verstanden; das Spiel verwendet darum den gezeigten Standardwert: %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="404"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="428"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>Der Ton des Programms kann nicht verwendet werden: %1.</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="103"/>
        <source>&amp;Find a Picture…</source>
        <translation>Bild &amp;finden…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="104"/>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word…</source>
        <translation>&amp;Wort aufnehmen…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>Cr&amp;op to the Frame…</source>
        <translation>Auf den Rahmen &amp;zuschneiden…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="109"/>
        <source>&amp;Replace Its Picture</source>
        <translation>Bild &amp;ersetzen</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="110"/>
        <source>&amp;Change the Word</source>
        <translation>Wort ä&amp;ndern</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="111"/>
        <source>Its recorded word too</source>
        <translation>Auch sein aufgenommenes Wort</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="112"/>
        <source>&amp;Keep One Tile</source>
        <translation>Ein Plättchen &amp;behalten</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="120"/>
        <source>As the game shows it</source>
        <translation>Wie das Spiel es zeigt</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="121"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>Pictures whose names match the word</source>
        <translation>Bilder, deren Name zum Wort passt</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="138"/>
        <source>The language of the suggested syllables</source>
        <translation>Die Sprache der vorgeschlagenen Silben</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="164"/>
        <source>Word, in &amp;syllables:</source>
        <translation>Wort, in Si&amp;lben:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="169"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Tippen Sie die Silben mit Bindestrichen oder Leerzeichen dazwischen.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="170"/>
        <source>Tile:</source>
        <translation>Plättchen:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="171"/>
        <source>Solved word:</source>
        <translation>Gelöstes Wort:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="172"/>
        <source>Hint:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="173"/>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="210"/>
        <source>Keep the part of the photo that the game&apos;s frame holds, chosen by you</source>
        <translation>Den Teil des Fotos behalten, den der Rahmen des Spiels fasst, von Ihnen gewählt</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="281"/>
        <source>Type the word, its syllables separated by hyphens: %1.</source>
        <translation>Tippen Sie das Wort, die Silben durch Bindestriche getrennt: %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="283"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>Eine Silbe ist leer: Es ist ein Bindestrich zu viel.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="285"/>
        <source>A word cannot hold %1: the file name uses them.</source>
        <translation>Ein Wort darf %1 nicht enthalten: Der Dateiname verwendet sie.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="287"/>
        <source>The game cannot show %1. Use the letters of Western European languages.</source>
        <translation>Das Spiel kann %1 nicht zeigen. Verwenden Sie die Buchstaben westeuropäischer Sprachen.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="290"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>Höchstens neun Silben: Dieses Wort hat %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="292"/>
        <source>The word is too long for a file name.</source>
        <translation>Das Wort ist zu lang für einen Dateinamen.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="294"/>
        <source>At most %1 letters, as many as the board shows: this word has %2.</source>
        <translation>Höchstens %1 Buchstaben, so viele, wie das Spielbrett zeigt: Dieses Wort hat %2.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="314"/>
        <source>No picture yet:
find one by its word</source>
        <translation>Noch kein Bild:
finden Sie eines über sein Wort</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="347"/>
        <source>Suggested: %1</source>
        <translation>Vorschlag: %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="348"/>
        <source>Use It (Tab)</source>
        <translation>Übernehmen (Tab)</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="359"/>
        <source>%1 is already there.</source>
        <translation>%1 ist schon da.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word Again…</source>
        <translation>&amp;Wort neu aufnehmen…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="436"/>
        <source>%1 as one tile: nothing to put in order. Use %2?</source>
        <translation>%1 als ein Plättchen: nichts zu ordnen. %2 verwenden?</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="439"/>
        <source>&amp;Use %1</source>
        <translation>%1 &amp;verwenden</translation>
    </message>
</context>
<context>
    <name>manager::WordRecorder</name>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="111"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>Der Ton des Programms kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="112"/>
        <source>There is no microphone to record from.</source>
        <translation>Es gibt kein Mikrofon zum Aufnehmen.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="130"/>
        <source>The microphone cannot be opened.</source>
        <translation>Das Mikrofon kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="181"/>
        <source>The microphone went away (the sound server stopped); nothing was recorded.</source>
        <translation>Das Mikrofon ist weg (der Tonserver wurde beendet); es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="182"/>
        <source>The microphone went away (the sound server stopped); what was recorded before is kept.</source>
        <translation>Das Mikrofon ist weg (der Tonserver wurde beendet); was vorher aufgenommen wurde, bleibt erhalten.</translation>
    </message>
</context>
</TS>
