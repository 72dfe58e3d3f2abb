<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="49"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation>Non si può leggere la cartella delle figure %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="57"/>
        <source>No pictures: the game cannot deal. Add pictures to %1.</source>
        <translation>Nessuna immagine: il gioco non può distribuire le tessere. Aggiungete immagini in %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="138"/>
        <source>[practice] most_syllables=%1: no picture has so few syllables, so the game deals from every picture.</source>
        <translation>[practice] most_syllables=%1: nessuna immagine ha così poche sillabe, quindi il gioco distribuisce da tutte le immagini.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="142"/>
        <source>[practice] most_syllables=%1: only %2 pictures have at most %1 syllables, so the game deals them with repeats.</source>
        <translation>[practice] most_syllables=%1: solo %2 immagini hanno al più %1 sillabe, quindi il gioco le distribuisce con ripetizioni.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation>Il menu non può indicare %1: il suo nome non è scritto in UTF-8.</translation>
    </message>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation>Il menu non può indicare %1: contiene un a capo o un altro carattere di controllo.</translation>
    </message>
</context>
<context>
    <name>classroom</name>
    <message>
        <location filename="../../classroom/classlist.cpp" line="76"/>
        <source>the first name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="78"/>
        <source>the first name holds a tab, a line break or another control character</source>
        <translation>il nome contiene una tabulazione, un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="80"/>
        <source>the first name is longer than %1 characters</source>
        <translation>il nome è più lungo di %1 caratteri</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="154"/>
        <source>not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="167"/>
        <source>a class list of a later version of Tessellino (%1)</source>
        <translation>una lista della classe di una versione più recente di Tessellino (%1)</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="175"/>
        <source>expected an id, a sign and a first name separated by tabs</source>
        <translation>attesi un identificativo, un segno e un nome separati da tabulazioni</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="181"/>
        <source>the id &quot;%1&quot; is no UUID</source>
        <translation>l&apos;identificativo &quot;%1&quot; non è un UUID</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="188"/>
        <source>the id %1 is already on an earlier line</source>
        <translation>l&apos;identificativo %1 è già in una riga precedente</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="192"/>
        <source>the sign is empty or longer than %1 characters</source>
        <translation>il segno è vuoto o più lungo di %1 caratteri</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="196"/>
        <source>the sign &quot;%1&quot; is no emoji</source>
        <translation>il segno &quot;%1&quot; non è un&apos;emoji</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="339"/>
        <source>it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place</source>
        <translation>è un collegamento simbolico, e la lista della classe non si legge né si scrive mai attraverso un collegamento (potrebbe portare a un altro file); metti al suo posto la lista stessa</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="342"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="344"/>
        <source>it is larger than a class list can be</source>
        <translation>è più grande di quanto possa essere una lista della classe</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="352"/>
        <source>The class list %1 could not be written: %2</source>
        <translation>Non è stato possibile scrivere la lista della classe %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="392"/>
        <source>%1 cannot be read: %2</source>
        <translation>Non si può leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="399"/>
        <source>Class list, line %1: %2</source>
        <translation>Lista della classe, riga %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="400"/>
        <source>The class list cannot be used: %1</source>
        <translation>La lista della classe non si può usare: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="413"/>
        <location filename="../../classroom/classlist.cpp" line="492"/>
        <location filename="../../classroom/classlist.cpp" line="516"/>
        <source>it was written by a later version of Tessellino</source>
        <translation>è stata scritta da una versione più recente di Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="432"/>
        <source>%1 is no longer in the class list: it was changed on another computer.</source>
        <translation>%1 non è più nella lista della classe: è stata cambiata su un altro computer.</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="476"/>
        <source>another computer is changing the class list; try again in a moment</source>
        <translation>un altro computer sta cambiando la lista della classe; riprova tra un momento</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="478"/>
        <location filename="../../classroom/classlist.cpp" line="520"/>
        <source>its folder cannot be written</source>
        <translation>non si può scrivere nella sua cartella</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="481"/>
        <source>its lock file %1 cannot be made</source>
        <translation>non si può creare il suo file di blocco %1</translation>
    </message>
    <message>
        <location filename="../../classroom/progress.cpp" line="33"/>
        <source>The results could not be read: %1</source>
        <translation>Non è stato possibile leggere i risultati: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="109"/>
        <source>another program holds the database and did not let go in time</source>
        <translation>un altro programma tiene occupato il database e non l&apos;ha lasciato in tempo</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="112"/>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="114"/>
        <source>the database or its folder cannot be written</source>
        <translation>non si può scrivere nel database o nella sua cartella</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="177"/>
        <source>The results database refused a statement: %1</source>
        <translation>Il database dei risultati ha rifiutato un&apos;istruzione: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="186"/>
        <location filename="../../classroom/resultstore.cpp" line="194"/>
        <source>The results database could not be written or read: %1</source>
        <translation>Non è stato possibile scrivere o leggere il database dei risultati: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="220"/>
        <source>The results database could not begin a transaction: %1</source>
        <translation>Il database dei risultati non ha potuto iniziare una transazione: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="239"/>
        <location filename="../../classroom/resultstore.cpp" line="243"/>
        <source>The results database could not commit: %1</source>
        <translation>Il database dei risultati non ha potuto confermare la scrittura: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="277"/>
        <source>The results database %1 cannot be used now: %2. It is kept as it is; the games played meanwhile are written when it can be.</source>
        <translation>Il database dei risultati %1 ora non si può usare: %2. Resta com&apos;è; le partite giocate nel frattempo vengono scritte appena si può.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="328"/>
        <source>The results database %1 is damaged and could not be set aside: %2</source>
        <translation>Il database dei risultati %1 è danneggiato e non è stato possibile metterlo da parte: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="370"/>
        <source>The results database %1 could not be put in WAL mode: %2</source>
        <translation>Non è stato possibile mettere in modalità WAL il database dei risultati %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="430"/>
        <source>The folder of the results %1 cannot be made: %2</source>
        <translation>Non si può creare la cartella dei risultati %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="451"/>
        <source>The results database %1 was made by a later version of Tessellino (its schema is version %2, this program knows %3); it is left as it is and no results are written. Update Tessellino.</source>
        <translation>Il database dei risultati %1 è stato creato da una versione più recente di Tessellino (il suo schema è la versione %2, questo programma conosce la %3); resta com&apos;è e non vi si scrivono risultati. Aggiorna Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="477"/>
        <source>The results database %1 was %2; it has been renamed %3 and a new one made.</source>
        <translation>Il database dei risultati %1 era %2; è stato rinominato %3 e ne è stato creato uno nuovo.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="482"/>
        <source>not Tessellino&apos;s</source>
        <translation>non di Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="483"/>
        <source>damaged or no database</source>
        <translation>danneggiato o non un database</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="489"/>
        <source>The results database %1 cannot be made.</source>
        <translation>Non si può creare il database dei risultati %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="500"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Manca il driver PostgreSQL di Qt (pacchetto Debian libqt6sql6-psql).</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="505"/>
        <source>The results server %1 cannot be reached or refused the login: %2</source>
        <translation>Il server dei risultati %1 non si raggiunge o ha rifiutato l&apos;accesso: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="536"/>
        <source>The results database was made by a later version of Tessellino (its schema is version %1, this program knows %2); it is left as it is and no results are written there. Update Tessellino.</source>
        <translation>Il database dei risultati è stato creato da una versione più recente di Tessellino (il suo schema è la versione %1, questo programma conosce la %2); resta com&apos;è e non vi si scrivono risultati. Aggiorna Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="717"/>
        <source>The results database holds no game %1.</source>
        <translation>Il database dei risultati non contiene la partita %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="841"/>
        <source>The child&apos;s results are deleted, but the results database could not be rewritten, so its free pages may still hold their name: %1</source>
        <translation>I risultati del bambino sono cancellati, ma non è stato possibile riscrivere il database dei risultati, quindi le sue pagine libere possono ancora contenerne il nome: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="849"/>
        <source>The child&apos;s results are deleted, but the results database&apos;s log could not be emptied: %1</source>
        <translation>I risultati del bambino sono cancellati, ma non è stato possibile svuotare il registro del database dei risultati: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="863"/>
        <source>Results cannot be recorded on this computer now: %1. The game keeps its games while it runs and writes them when it can; games played after it closes are lost until this is put right.</source>
        <translation>Ora i risultati non si possono registrare su questo computer: %1. Il gioco tiene le sue partite finché è aperto e le scrive appena può; le partite giocate dopo la sua chiusura vanno perse finché non si rimedia.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="871"/>
        <location filename="../../classroom/resultstore.cpp" line="887"/>
        <source>the disk of %1 is full</source>
        <translation>il disco di %1 è pieno</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="874"/>
        <location filename="../../classroom/resultstore.cpp" line="890"/>
        <source>%1 or its folder cannot be written</source>
        <translation>non si può scrivere in %1 o nella sua cartella</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="883"/>
        <source>another program holds %1 and did not let go in time</source>
        <translation>un altro programma tiene occupato %1 e non l&apos;ha lasciato in tempo</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="107"/>
        <source>The results server must be a PostgreSQL address starting with postgresql://, such as postgresql://tess@school-server/tessellino; &quot;%1&quot; is not.</source>
        <translation>Il server dei risultati deve essere un indirizzo PostgreSQL che inizia con postgresql://, come postgresql://tess@school-server/tessellino; &quot;%1&quot; non lo è.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="112"/>
        <source>The results server address cannot be read without PostgreSQL&apos;s client library (Debian&apos;s libpq5): %1</source>
        <translation>L&apos;indirizzo del server dei risultati non si può leggere senza la libreria client di PostgreSQL (libpq5 di Debian): %1</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="118"/>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="120"/>
        <source>The results server address &quot;%1&quot; cannot be read: %2</source>
        <translation>L&apos;indirizzo del server dei risultati &quot;%1&quot; non si può leggere: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="140"/>
        <source>The results server address holds a password, which whoever reads the address could use (%1 is read by every computer of the school, a command line stays in the shell&apos;s history): the password belongs in the user&apos;s ~/.pgpass. Remove it from the address.</source>
        <translation>L&apos;indirizzo del server dei risultati contiene una password, che chiunque legga l&apos;indirizzo potrebbe usare (%1 è letto da ogni computer della scuola, una riga di comando resta nella cronologia della shell): la password va nel ~/.pgpass dell&apos;utente. Toglila dall&apos;indirizzo.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="150"/>
        <source>The results server address has a &apos;;&apos; in its %1, which cannot be passed on.</source>
        <translation>L&apos;indirizzo del server dei risultati ha un &apos;;&apos; nel suo %1, che non si può trasmettere.</translation>
    </message>
</context>
<context>
    <name>classroom::ResultsService</name>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="272"/>
        <source>%n game(s) could not be written to the results database and are lost: %1</source>
        <translation>
            <numerusform>%n partita non ha potuto essere scritta nel database dei risultati ed è persa: %1</numerusform>
            <numerusform>%n partite non hanno potuto essere scritte nel database dei risultati e sono perse: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="322"/>
        <source>%1 (%n game(s) kept by the game, written when the database can be)</source>
        <translation>
            <numerusform>%1 (%n partita tenuta dal gioco, scritta appena il database lo permette)</numerusform>
            <numerusform>%1 (%n partite tenute dal gioco, scritte appena il database lo permette)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="148"/>
        <location filename="../../pictures/programfolder.cpp" line="57"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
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
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="72"/>
        <location filename="../../pictures/programfolder.cpp" line="135"/>
        <location filename="../../pictures/programfolder.cpp" line="333"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>Non si può creare la cartella %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="131"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation>Non c&apos;è una cartella personale che possa contenere la vostra copia.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="262"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation>Manca la voce di menu del programma.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="326"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation>Non c&apos;è una cartella personale che possa contenere una voce di menu.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="345"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation>La voce di menu %1 non avvia il gioco sulla vostra copia.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="89"/>
        <source>%1 could not be put back and is in the trash as %2: %3</source>
        <translation>%1 non si è potuto rimettere al suo posto ed è nel cestino come %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="98"/>
        <source>%1 was changed by another program after this step, so it was left as it is; this step cannot be taken on the changed file.</source>
        <translation>%1 è stato cambiato da un altro programma dopo questo passo, quindi è rimasto com&apos;è; questo passo non si può fare sul file cambiato.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="105"/>
        <source>%1 was changed in the trash by another program since it went there. Bring back the changed file?</source>
        <translation>%1 è stato modificato nel cestino da un altro programma dopo esservi stato spostato. Riportare indietro il file modificato?</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="113"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation>%1 è di nuovo nella cartella: è stato lasciato com&apos;è e non è stato sovrascritto niente. Rinominatelo o toglietelo, poi riprovate.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="117"/>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 non è più nel cestino.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="118"/>
        <source>Cannot bring back %1: %2</source>
        <translation>Non si può riportare %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="226"/>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="233"/>
        <source>Rename %1 to %2</source>
        <translation>Rinomina %1 in %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="241"/>
        <source>Move %1 to the trash</source>
        <translation>Sposta %1 nel cestino</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="259"/>
        <source>Replace the picture of %1</source>
        <translation>Sostituisci la figura di %1</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="51"/>
        <location filename="../../pictures/trash.cpp" line="188"/>
        <location filename="../../pictures/trash.cpp" line="232"/>
        <source>%1 is no longer there.</source>
        <translation>%1 non c&apos;è più.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="53"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation>%1 è stato cambiato da un altro programma dopo il controllo. Guardatelo di nuovo e riprovate.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="63"/>
        <location filename="../../pictures/picturefiles.cpp" line="65"/>
        <location filename="../../pictures/picturefiles.cpp" line="226"/>
        <source>%1 exists already.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="94"/>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="96"/>
        <source>your share of the disk is used up</source>
        <translation>il vostro spazio sul disco è esaurito</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="98"/>
        <source>the disk can only be read</source>
        <translation>il disco si può solo leggere</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="145"/>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="154"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 non è un&apos;immagine leggibile: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="228"/>
        <location filename="../../pictures/picturefiles.cpp" line="232"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="246"/>
        <location filename="../../pictures/picturefiles.cpp" line="252"/>
        <source>%1 was not removed: %2</source>
        <translation>%1 non è stato tolto: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="287"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation>Non si può scrivere una copia più piccola di %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="291"/>
        <source>%1 was not shrunk: %2</source>
        <translation>%1 non è stato ridotto: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="78"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation>Non c&apos;è una cartella personale, quindi non c&apos;è un cestino.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="85"/>
        <location filename="../../pictures/trash.cpp" line="118"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation>Non si può creare il cestino %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="94"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation>Non si può leggere la cartella %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="112"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation>Il file system di %1 non ha un cestino che si possa usare.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="189"/>
        <source>%1 cannot be read: %2</source>
        <translation>Non si può leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="212"/>
        <location filename="../../pictures/trash.cpp" line="219"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation>Non si può scrivere nel cestino %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="233"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation>%1 non può andare nel cestino: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="236"/>
        <source>The trash holds too many files named like %1.</source>
        <translation>Il cestino contiene troppi file con un nome come %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/emojidrawing.cpp" line="32"/>
        <source>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</source>
        <translation>Le figure si cercano tra le emoji del carattere Noto Color Emoji, che non è installato (pacchetto Debian fonts-noto-color-emoji).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Add a Child</source>
        <translation>Aggiungi un bambino</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Change a Child</source>
        <translation>Cambia un bambino</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="89"/>
        <source>First name only</source>
        <translation>Solo il nome</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="91"/>
        <source>Find a sign by its word (cat, apple…)</source>
        <translation>Trova un segno con la sua parola (gatto, mela…)</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="99"/>
        <source>Signs</source>
        <translation>Segni</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="134"/>
        <source>&amp;First name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="135"/>
        <source>&amp;Sign:</source>
        <translation>&amp;Segno:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="147"/>
        <source>Pick a sign the child will know.</source>
        <translation>Date al bambino un segno che riconosca.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="22"/>
        <source>Choose Rename… and type the word again in syllables.</source>
        <translation>Scegliete Rinomina… e riscrivete la parola in sillabe.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="30"/>
        <source>The name does not say the syllables, so the tile is empty: %1</source>
        <translation>Il nome non indica le sillabe, quindi la tessera è vuota: %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="31"/>
        <source>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</source>
        <translation>Il nome non indica le sillabe, quindi la tessera è vuota: scegliete Rinomina… e scrivete %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="36"/>
        <source>The syllables are numbered out of order, so the word comes out jumbled. %1</source>
        <translation>Le sillabe sono numerate fuori ordine, quindi la parola esce confusa. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="38"/>
        <source>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</source>
        <translation>Il numero di sillaba [%1] compare due volte, quindi alla tessera manca una sillaba. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="42"/>
        <source>The syllable number [%1] is missing, so the tile is wrong. %2</source>
        <translation>Manca il numero di sillaba [%1], quindi la tessera è sbagliata. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="46"/>
        <source>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</source>
        <translation>Più di nove sillabe: il gioco usa solo le prime nove. Scegliete Rinomina… e accorciate la parola.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="49"/>
        <source>The syllable before [%1] is empty, so the tile has a gap. %2</source>
        <translation>La sillaba prima di [%1] è vuota, quindi la tessera ha un buco. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="53"/>
        <source>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</source>
        <translation>&quot;%1&quot; sta fuori da un numero di sillaba e compare nella parola. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="55"/>
        <source>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</source>
        <translation>&quot;%1&quot; dopo l&apos;ultima sillaba non è su nessuna tessera, ma la parola lo mostra. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="58"/>
        <source>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</source>
        <translation>Il nome finisce con &quot;%1&quot;, che il bambino vede nella parola risolta. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="60"/>
        <source>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</source>
        <translation>Il numero di sillaba %1 contiene uno 0: il gioco non lo riconosce e mette lo 0 nella parola. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="65"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</source>
        <translation>&quot;.jpg&quot; sta dentro il nome: lì finisce la parola del gioco. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="67"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</source>
        <translation>Il gioco legge questo nome in un altro modo: la sua parola risolta è &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="84"/>
        <source>The name holds a line break or another control character (%1), which no one sees: the child sees &quot;?&quot; in its place and no picture. Choose Rename… and type the word again in syllables.</source>
        <translation>Il nome contiene un a capo o un altro carattere di controllo (%1), che nessuno vede: il bambino vede &quot;?&quot; al suo posto e nessuna figura. Scegliete Rinomina… e riscrivete la parola in sillabe.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="96"/>
        <source>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</source>
        <translation>Il nome contiene caratteri che il gioco non può mostrare (%1): il bambino vede &quot;?&quot; e nessuna figura. Scegliete Rinomina… e usate le lettere delle lingue dell&apos;Europa occidentale.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="101"/>
        <source>Choose Move to Trash and add the picture again.</source>
        <translation>Scegliete Sposta nel cestino e aggiungete di nuovo la figura.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="107"/>
        <source>Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.</source>
        <translation>Più grande di %1 pixel: il bambino aspetta mentre il gioco la apre. Scegliete Rimpicciolisci.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="110"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation>Nel gioco apparirà schiacciata. Scegliete Adatta alla cornice.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="113"/>
        <source>The file is empty (0 bytes): the child sees no picture. %1</source>
        <translation>Il file è vuoto (0 byte): il bambino non vede nessuna figura. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="117"/>
        <source>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</source>
        <translation>Questa è una cartella o un&apos;altra voce che non è un file: il gioco non può aprirla. Scegliete Sposta nel cestino.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="122"/>
        <source>The game cannot show it and stops the child&apos;s turn with: %1 %2</source>
        <translation>Il gioco non può mostrarla e interrompe il turno del bambino con: %1 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="131"/>
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="133"/>
        <source>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</source>
        <translation>La stessa parola di %1: il bambino non può capire di quale figura si tratta. Scegliete Rinomina… o Sposta nel cestino.</translation>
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
            <numerusform>%n immagine pronta</numerusform>
            <numerusform>%n immagini pronte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="162"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n con problemi</numerusform>
            <numerusform>%n con problemi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::ClassPage</name>
    <message>
        <location filename="../classpage.cpp" line="166"/>
        <source>missed words come back</source>
        <translation>tornano le parole sbagliate</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="167"/>
        <source>no words come back</source>
        <translation>nessuna parola torna</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="169"/>
        <source>every word</source>
        <translation>tutte le parole</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="171"/>
        <source>words of one syllable</source>
        <translation>parole di una sillaba</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="172"/>
        <source>words of %1 syllables at most</source>
        <translation>parole di al più %1 sillabe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="179"/>
        <source>Practice of %1</source>
        <translation>Esercizio di %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="181"/>
        <location filename="../classpage.cpp" line="186"/>
        <source>As the Settings say</source>
        <translation>Come nelle Impostazioni</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="182"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="183"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="187"/>
        <source>Every word of the folder</source>
        <translation>Tutte le parole della cartella</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="189"/>
        <source>One syllable</source>
        <translation>Una sillaba</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="190"/>
        <source>At most %1 syllables</source>
        <translation>Al più %1 sillabe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="193"/>
        <source>Settings of this child&apos;s own, before those of the Settings dialog: a child who reads already gets every word, one who starts gets short words.</source>
        <translation>Impostazioni proprie di questo bambino, che valgono prima di quelle delle Impostazioni: chi legge già riceve tutte le parole, chi comincia le parole corte.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="200"/>
        <source>&amp;Missed words come back:</source>
        <translation>Tornano le parole &amp;sbagliate:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="201"/>
        <source>&amp;Words:</source>
        <translation>&amp;Parole:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="223"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="225"/>
        <source>Children of the class</source>
        <translation>Bambini della classe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="243"/>
        <source>The class list cannot be used: %1</source>
        <translation>La lista della classe non si può usare: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="249"/>
        <source>Line %1 of the class list was passed over: %2</source>
        <translation>La riga %1 della lista della classe è stata saltata: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../classpage.cpp" line="252"/>
        <source>…and %n more lines passed over.</source>
        <translation>
            <numerusform>…e ancora %n riga saltata.</numerusform>
            <numerusform>…e ancora %n righe saltate.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="254"/>
        <source>These lines are kept in the file as they are: a change to the class never removes them. Mend them there by hand.</source>
        <translation>Queste righe restano nel file così come sono: una modifica alla classe non le toglie mai. Correggile a mano nel file.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="258"/>
        <source>The class list cannot be changed: %1</source>
        <translation>La lista della classe non si può cambiare: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="270"/>
        <source>&amp;Add…</source>
        <translation>Aggi&amp;ungi…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="271"/>
        <source>&amp;Change…</source>
        <translation>&amp;Cambia…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="272"/>
        <source>Move U&amp;p</source>
        <translation>Sposta in &amp;su</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="273"/>
        <source>Move &amp;Down</source>
        <translation>Sposta in &amp;giù</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="274"/>
        <source>Prac&amp;tice…</source>
        <translation>&amp;Esercizio…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="275"/>
        <source>&amp;Forget This Child…</source>
        <translation>&amp;Dimentica questo bambino…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="278"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="279"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="291"/>
        <source>The game opens on these children&apos;s signs. First names only; the list is kept in the program folder, so every computer playing from it has the same class.</source>
        <translation>Il gioco si apre sui segni di questi bambini. Solo i nomi; la lista sta nella cartella del programma, così ogni computer che gioca da lì ha la stessa classe.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="304"/>
        <source>Problems</source>
        <translation>Problemi</translation>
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
        <translation>Date al bambino un segno che riconosca.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="404"/>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="414"/>
        <location filename="../classpage.cpp" line="443"/>
        <location filename="../classpage.cpp" line="454"/>
        <source>No child is chosen.</source>
        <translation>Nessun bambino è scelto.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="423"/>
        <source>Change %1</source>
        <translation>Cambia %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="434"/>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="447"/>
        <source>Change the practice of %1</source>
        <translation>Cambia l&apos;esercizio di %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="513"/>
        <source>%1 is forgotten on this computer; the school&apos;s server will forget them when it can be reached (%2).</source>
        <translation>%1 è dimenticato su questo computer; il server della scuola lo dimenticherà quando sarà raggiungibile (%2).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="489"/>
        <source>The results databases set aside as damaged may still hold older results of %1; move them to the trash when they are no longer needed: %2</source>
        <translation>I database dei risultati messi da parte perché danneggiati possono contenere ancora risultati passati di %1; spostali nel cestino quando non servono più: %2</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="578"/>
        <source>Forget This Child</source>
        <translation>Dimentica questo bambino</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="579"/>
        <source>Forget %1? The child leaves the class list, and every result of theirs is removed from this computer and from the school&apos;s server. This cannot be undone.</source>
        <translation>Dimenticare %1? Il bambino esce dalla lista della classe e ogni suo risultato viene tolto da questo computer e dal server della scuola. Non si può annullare.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="584"/>
        <source>Forget</source>
        <translation>Dimentica</translation>
    </message>
</context>
<context>
    <name>manager::CopyStartDialog</name>
    <message>
        <location filename="../copystartdialog.cpp" line="32"/>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="34"/>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="36"/>
        <source>French</source>
        <translation>francese</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="38"/>
        <source>German</source>
        <translation>tedesco</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="40"/>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="47"/>
        <source>An &amp;empty folder: I add my own words</source>
        <translation>Una cartella &amp;vuota: aggiungo le mie parole</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="49"/>
        <source>Make My Own Copy</source>
        <translation>Crea la mia copia</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="50"/>
        <source>Your own copy holds the words the game deals. The game speaks them, and starts its captions, in the language set below.</source>
        <translation>La vostra copia contiene le parole che il gioco distribuisce. Il gioco le pronuncia, e comincia con le scritte, nella lingua indicata qui sotto.</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="63"/>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="65"/>
        <source>&amp;Make the Copy</source>
        <translation>&amp;Crea la copia</translation>
    </message>
    <message numerus="yes">
        <location filename="../copystartdialog.cpp" line="82"/>
        <source>Its &amp;words to start with: %n picture(s), which you may change</source>
        <translation>
            <numerusform>Le sue &amp;parole per cominciare: %n immagine, che potete cambiare</numerusform>
            <numerusform>Le sue &amp;parole per cominciare: %n immagini, che potete cambiare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::CropDialog</name>
    <message>
        <location filename="../cropdialog.cpp" line="122"/>
        <source>Crop to the Frame</source>
        <translation>Ritaglia alla cornice</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="125"/>
        <source>Move the frame over the part of the photo to keep; the rest is cut off.</source>
        <translation>Spostate la cornice sulla parte della foto da tenere; il resto viene tagliato.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="126"/>
        <source>Move the frame over the part of %1 to keep; the rest is cut off, and the original goes to the trash.</source>
        <translation>Spostate la cornice sulla parte di %1 da tenere; il resto viene tagliato e l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="133"/>
        <source>C&amp;rop</source>
        <translation>&amp;Ritaglia</translation>
    </message>
</context>
<context>
    <name>manager::CropFrameView</name>
    <message>
        <location filename="../cropdialog.cpp" line="28"/>
        <source>The part of the photo kept</source>
        <translation>La parte della foto che resta</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Make My Own Copy</source>
        <translation>Crea la mia copia</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="117"/>
        <location filename="../managerwindow.cpp" line="681"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="122"/>
        <source>Tessellino pictures</source>
        <translation>Immagini di Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="142"/>
        <source>Pictures of the game</source>
        <translation>Immagini del gioco</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="185"/>
        <source>No words yet</source>
        <translation>Ancora nessuna parola</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="289"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="273"/>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="279"/>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="299"/>
        <source>&amp;New Word…</source>
        <translation>&amp;Nuova parola…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="300"/>
        <source>Type a word and find its picture</source>
        <translation>Scrivete una parola e trovate la sua figura</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="301"/>
        <source>&amp;Add Pictures…</source>
        <translation>&amp;Aggiungi immagini…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="303"/>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Incolla immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="305"/>
        <source>&amp;Rename…</source>
        <translation>Rin&amp;omina…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="308"/>
        <source>&amp;Shrink</source>
        <translation>Ri&amp;mpicciolisci</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>&amp;Fit to the Frame</source>
        <translation>A&amp;datta alla cornice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="311"/>
        <source>&amp;Crop to the Frame…</source>
        <translation>Ri&amp;taglia alla cornice…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="313"/>
        <source>Keep the part of a photo that the game&apos;s frame holds, chosen by you; the original goes to the trash.</source>
        <translation>Tiene la parte di una foto che la cornice del gioco contiene, scelta da voi; l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="317"/>
        <location filename="../managerwindow.cpp" line="664"/>
        <source>Move to &amp;Trash</source>
        <translation>Sposta nel &amp;cestino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="319"/>
        <source>Record the &amp;Word…</source>
        <translation>Registra la &amp;parola…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="322"/>
        <source>Re&amp;load</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="326"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Sostituisce una figura più grande di %1 pixel con una copia più piccola; l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="333"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation>Dà alla figura la forma della cornice del gioco, con margini bianchi, perché il gioco non la schiacci; l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="339"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="340"/>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="343"/>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="362"/>
        <source>&amp;Settings</source>
        <translation>Impo&amp;stazioni</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="363"/>
        <source>&amp;Game Settings…</source>
        <translation>Impostazioni del &amp;gioco…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="367"/>
        <source>C&amp;lassroom</source>
        <translation>C&amp;lasse</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="368"/>
        <source>&amp;Class…</source>
        <translation>&amp;Classe…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="373"/>
        <source>&amp;Progress…</source>
        <translation>&amp;Progressi…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="378"/>
        <source>&amp;Sending of Results…</source>
        <translation>&amp;Invio dei risultati…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="387"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="394"/>
        <source>&amp;Guide for Teachers</source>
        <translation>&amp;Guida per gli insegnanti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="397"/>
        <source>&amp;Play the Game</source>
        <translation>G&amp;ioca</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="398"/>
        <source>&amp;Open the Folder</source>
        <translation>Apri la &amp;cartella</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="400"/>
        <source>&amp;About Tessellino</source>
        <translation>Informazioni su &amp;Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="401"/>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="436"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation>Aggiungete figure: ognuna diventa una parola del gioco.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="437"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation>Questa cartella non contiene figure e non si può cambiare.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation>Impostazioni salvate; il gioco le legge alla partenza successiva.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="459"/>
        <source>Guide for Teachers</source>
        <translation>Guida per gli insegnanti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="479"/>
        <source>About Tessellino</source>
        <translation>Informazioni su Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="499"/>
        <source>The game could not be started.</source>
        <translation>Non è stato possibile avviare il gioco.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="507"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation>Nessun programma è impostato per aprire le cartelle. Le figure sono in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="551"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>Queste sono le tue immagini, in %1. Il gioco nel menu usa queste.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="554"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation>Le figure in %1 non si possono cambiare: non avete il permesso di scrivere in questa cartella.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="556"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>Le immagini in %1 non si possono modificare. Crea una tua copia per aggiungere, rinominare e togliere immagini; il gioco nel menu userà poi la tua copia.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="560"/>
        <source>Pictures of the game in %1.</source>
        <translation>Immagini del gioco in %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="663"/>
        <source>Move %n Pictures to &amp;Trash</source>
        <translation>
            <numerusform>Sposta %n immagine nel &amp;cestino</numerusform>
            <numerusform>Sposta %n immagini nel &amp;cestino</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="665"/>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="742"/>
        <source>Cannot undo: %1</source>
        <translation>Non si può annullare: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="748"/>
        <source>Undone: %1.</source>
        <translation>Annullato: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="763"/>
        <source>Cannot redo: %1</source>
        <translation>Non si può ripetere: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="767"/>
        <source>Redone: %1.</source>
        <translation>Ripetuto: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="794"/>
        <source>Add Pictures</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="795"/>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="809"/>
        <source>The clipboard holds no picture.</source>
        <translation>Gli appunti non contengono un&apos;immagine.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="895"/>
        <source>Add a Picture</source>
        <translation>Aggiungi un&apos;immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="919"/>
        <source>Added %1.</source>
        <translation>Aggiunta %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="930"/>
        <source>Replaced the picture of %1; the old one is in the trash.</source>
        <translation>Sostituita la figura di %1; quella vecchia è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="957"/>
        <source>Record the word of %1</source>
        <translation>Registra la parola di %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="962"/>
        <source>The recorded word of %1 is saved.</source>
        <translation>La parola registrata di %1 è salvata.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1171"/>
        <source>Move %n pictures to the trash</source>
        <translation>
            <numerusform>Sposta %n immagine nel cestino</numerusform>
            <numerusform>Sposta %n immagini nel cestino</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1172"/>
        <source>Moved %n pictures to the trash.</source>
        <translation>
            <numerusform>%n immagine spostata nel cestino.</numerusform>
            <numerusform>%n immagini spostate nel cestino.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1184"/>
        <source>&amp;Use the Voice of the Words</source>
        <translation>&amp;Usa la voce delle parole</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1185"/>
        <source>&amp;Keep This Voice</source>
        <translation>&amp;Tieni questa voce</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1220"/>
        <source>The words of this folder are %1, but the game speaks them with the %2 voice.</source>
        <translation>Le parole di questa cartella sono in %1, ma il gioco le pronuncia con la voce in %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1223"/>
        <source>&amp;Use the %1 Voice</source>
        <translation>&amp;Usa la voce in %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1237"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1242"/>
        <source>The game speaks with the %1 voice from its next start.</source>
        <translation>Dal prossimo avvio il gioco parla con la voce in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1260"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 non si può usare: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="959"/>
        <source>Remove the recorded word of %1</source>
        <translation>Togli la parola registrata di %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="482"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1, and the pictures found by their word from Noto Emoji&apos;s artwork (Google), under the Apache License 2.0; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;Un gioco di parole per bambini piccoli: sillabe e figure. Questa finestra ne cura le figure.&lt;/p&gt;&lt;p&gt;Software libero con licenza GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Le figure di esempio sono tratte da Noto Color Emoji (Google), con licenza SIL Open Font License 1.1, e le figure trovate per parola dai disegni di Noto Emoji (Google), con licenza Apache License 2.0; le lettere del tabellone sono Liberation Mono, con licenza SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Realizzato con Qt %2, libjpeg-turbo ed espeak-ng.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="963"/>
        <source>The recorded word of %1 is in the trash.</source>
        <translation>La parola registrata di %1 è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="984"/>
        <source>Rename a Picture</source>
        <translation>Rinomina un&apos;immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1002"/>
        <source>Renamed %1 to %2.</source>
        <translation>%1 rinominata in %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Fit %1 to the frame</source>
        <translation>Adatta %1 alla cornice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Shrink %1</source>
        <translation>Rimpicciolisci %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1017"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation>%1 adattato alla cornice; l&apos;originale è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1018"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>%1 rimpicciolita; l&apos;originale è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1039"/>
        <source>Crop %1 to the frame</source>
        <translation>Ritaglia %1 alla cornice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1042"/>
        <source>Cropped %1 to the frame; the original is in the trash.</source>
        <translation>%1 ritagliata alla cornice; l&apos;originale è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1130"/>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1163"/>
        <source>Moved %1 to the trash.</source>
        <translation>%1 spostata nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1083"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>La tua copia è in %1; il gioco nel menu ora usa questa.</translation>
    </message>
</context>
<context>
    <name>manager::PictureSearchDialog</name>
    <message>
        <location filename="../picturesearchdialog.cpp" line="73"/>
        <source>Find a Picture</source>
        <translation>Trova una figura</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="74"/>
        <source>gatto</source>
        <translation>gatto</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="87"/>
        <source>&amp;Use This Picture</source>
        <translation>&amp;Usa questa figura</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="134"/>
        <source>No picture is named &quot;%1&quot;. Try another word, or add a photo.</source>
        <translation>Nessuna figura si chiama &quot;%1&quot;. Provate un&apos;altra parola o aggiungete una foto.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="290"/>
        <source>The folder holds no pictures yet.</source>
        <translation>La cartella non contiene ancora immagini.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="293"/>
        <source>Checking %1 of %2…</source>
        <translation>Controllo %1 di %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="332"/>
        <source>Picture of %1</source>
        <translation>Immagine di %1</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="334"/>
        <source>No problems</source>
        <translation>Nessun problema</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="336"/>
        <source>Nothing</source>
        <translation>Niente</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="352"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="358"/>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="439"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="441"/>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="443"/>
        <source>Tile</source>
        <translation>Tessera</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="445"/>
        <source>Solved word</source>
        <translation>Parola risolta</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="447"/>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="451"/>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
</context>
<context>
    <name>manager::ProgressPage</name>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Child</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Finished</source>
        <translation>Finite</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Words found</source>
        <translation>Parole trovate</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Practice</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Missed</source>
        <translation>Mancate</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Wrong tiles</source>
        <translation>Tessere sbagliate</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Seconds to find</source>
        <translation>Secondi per trovarla</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Children who find it hard (missed, wrong tiles)</source>
        <translation>Bambini per cui è difficile (mancate, tessere sbagliate)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="95"/>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="97"/>
        <source>School %1</source>
        <translation>Scuola %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="98"/>
        <source>Every school on the server</source>
        <translation>Tutte le scuole del server</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="100"/>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="114"/>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="131"/>
        <source>The chart cannot be shown: %1</source>
        <translation>Il grafico non può essere mostrato: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="150"/>
        <source>&amp;Children</source>
        <translation>&amp;Bambini</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="151"/>
        <source>&amp;Words</source>
        <translation>&amp;Parole</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="153"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="154"/>
        <source>Children</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="155"/>
        <source>The child&apos;s words</source>
        <translation>Le parole del bambino</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="156"/>
        <source>Words children find hard</source>
        <translation>Parole difficili per i bambini</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="157"/>
        <source>The child&apos;s games day by day</source>
        <translation>Le partite del bambino giorno per giorno</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="163"/>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Esporta in CSV…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="167"/>
        <source>Export the Results</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="168"/>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="185"/>
        <source>&amp;Results of:</source>
        <translation>&amp;Risultati di:</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="210"/>
        <source>The game shows no children&apos;s signs and records no results of them: %1</source>
        <translation>Il gioco non mostra i segni dei bambini e non ne registra i risultati: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="256"/>
        <source>coming back: %1</source>
        <translation>tornano: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="258"/>
        <source>resting: %1</source>
        <translation>a riposo: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="268"/>
        <location filename="../progresspage.cpp" line="436"/>
        <location filename="../progresspage.cpp" line="527"/>
        <source>(no child chosen)</source>
        <translation>(nessun bambino scelto)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="287"/>
        <source>The results of every school this login may read, on the server %1.</source>
        <translation>I risultati di ogni scuola che questo accesso può leggere, sul server %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="290"/>
        <source>The school&apos;s results, on the server %1.</source>
        <translation>I risultati della scuola, sul server %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="294"/>
        <source>The server could not be used, so these are this computer&apos;s results only: %1</source>
        <translation>Non è stato possibile usare il server, quindi questi sono solo i risultati di questo computer: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="310"/>
        <source>A damaged results database was set aside as %1: the results in it are not shown here.</source>
        <translation>Un archivio dei risultati danneggiato è stato messo da parte come %1: i risultati che contiene non sono mostrati qui.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="314"/>
        <source>This computer&apos;s results.</source>
        <translation>I risultati di questo computer.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="317"/>
        <source>Games waiting to be sent to the server: %1.</source>
        <translation>Partite in attesa di essere inviate al server: %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="370"/>
        <source>Reading the results…</source>
        <translation>Lettura dei risultati…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="425"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="441"/>
        <source>; and %1 more</source>
        <translation>; e altri %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="458"/>
        <source>Practice of %1: %2</source>
        <translation>Esercizio di %1: %2</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="505"/>
        <source>%1, day by day</source>
        <translation>%1, giorno per giorno</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="509"/>
        <source>Weeks played (from Monday)</source>
        <translation>Settimane di gioco (dal lunedì)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="510"/>
        <source>Months played</source>
        <translation>Mesi di gioco</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="511"/>
        <source>Words found (solid, ●)</source>
        <translation>Parole trovate (linea piena, ●)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="512"/>
        <source>Games (dashed, ■)</source>
        <translation>Partite (tratteggio, ■)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="508"/>
        <source>Days played</source>
        <translation>Giorni di gioco</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="260"/>
        <source>On: %1 coming back, %2 resting</source>
        <translation>Attivo: %1 tornano, %2 a riposo</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="261"/>
        <source>every word alike so far</source>
        <translation>per ora tutte le parole alla pari</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="530"/>
        <source>The results were exported to %1.</source>
        <translation>I risultati sono stati esportati in %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="533"/>
        <source>The results could not be written to %1: %2</source>
        <translation>Non si sono potuti scrivere i risultati in %1: %2</translation>
    </message>
</context>
<context>
    <name>manager::RecordDialog</name>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="29"/>
        <source>Re&amp;move</source>
        <translation>&amp;Togli</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="31"/>
        <source>Record the Word</source>
        <translation>Registra la parola</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="33"/>
        <source>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</source>
        <translation>Dite &lt;b&gt;%1&lt;/b&gt; dopo aver premuto Registra, poi premete Ferma. Al massimo %2 secondi; il silenzio prima e dopo viene tolto.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="43"/>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="73"/>
        <source>Recording…</source>
        <translation>Registrazione…</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="86"/>
        <source>Only silence was recorded. Speak closer to the microphone and try again.</source>
        <translation>È stato registrato solo silenzio. Parlate più vicino al microfono e riprovate.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="87"/>
        <source>Recorded %1 seconds.</source>
        <translation>Registrati %1 secondi.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="147"/>
        <source>The recording goes to the trash when you save.</source>
        <translation>La registrazione va nel cestino quando salvate.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="164"/>
        <source>The recording of %1 is not finished. Throw it away?</source>
        <translation>La registrazione di %1 non è finita. Buttarla via?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="166"/>
        <source>The recording of %1 is not removed yet. Remove it?</source>
        <translation>La registrazione di %1 non è ancora tolta. Toglierla?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="167"/>
        <source>The recording of %1 is not saved. Save it?</source>
        <translation>La registrazione di %1 non è salvata. Salvarla?</translation>
    </message>
</context>
<context>
    <name>manager::SendingStatusDialog</name>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="36"/>
        <source>the server refused the login</source>
        <translation>il server ha rifiutato l&apos;accesso</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="37"/>
        <source>this computer may not write results</source>
        <translation>questo computer non può scrivere risultati</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="38"/>
        <source>the server&apos;s certificate cannot be checked</source>
        <translation>il certificato del server non si può verificare</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="39"/>
        <source>the server&apos;s results are of a newer version</source>
        <translation>i risultati del server sono di una versione più recente</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="40"/>
        <source>the server was too busy to answer in time</source>
        <translation>il server era troppo occupato per rispondere in tempo</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="41"/>
        <source>the server cannot be reached</source>
        <translation>il server non è raggiungibile</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="42"/>
        <source>the server holds Tessellino&apos;s results twice; IT must keep one</source>
        <translation>il server contiene due volte i risultati di Tessellino; il tecnico deve tenerne uno</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="44"/>
        <source>the server refused the results</source>
        <translation>il server ha rifiutato i risultati</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="45"/>
        <source>the server&apos;s address cannot be read</source>
        <translation>l&apos;indirizzo del server non si può leggere</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="46"/>
        <source>this computer&apos;s results cannot be read</source>
        <translation>i risultati di questo computer non si possono leggere</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="62"/>
        <source>Sending of Results</source>
        <translation>Invio dei risultati</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last game sent</source>
        <translation>Ultima partita inviata</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Games waiting</source>
        <translation>Partite in attesa</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last heard of</source>
        <translation>Ultimo contatto</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="67"/>
        <source>Computers of the school</source>
        <translation>Computer della scuola</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="75"/>
        <source>&amp;Send Now</source>
        <translation>&amp;Invia ora</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="76"/>
        <source>Sends this computer&apos;s waiting games, and again those the server lacks (after it was restored from a backup).</source>
        <translation>Invia le partite in attesa su questo computer, e di nuovo quelle che mancano al server (dopo un ripristino da una copia di sicurezza).</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="78"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="88"/>
        <location filename="../sendingstatusdialog.cpp" line="146"/>
        <source>Every computer of the school, as it last told the server:</source>
        <translation>Ogni computer della scuola, come l&apos;ha detto al server l&apos;ultima volta:</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Reading the server…</source>
        <translation>Lettura dal server…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="126"/>
        <source>No results server is named in the game&apos;s settings: each computer keeps its own results.</source>
        <translation>Nelle impostazioni del gioco non c&apos;è un server dei risultati: ogni computer tiene i propri risultati.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="129"/>
        <source>The school&apos;s results server: %1.</source>
        <translation>Il server dei risultati della scuola: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="131"/>
        <source>Games waiting on this computer: %1.</source>
        <translation>Partite in attesa su questo computer: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="133"/>
        <source>Games the server had lost, sent again: %1.</source>
        <translation>Partite che il server aveva perso, inviate di nuovo: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="136"/>
        <source>This computer cannot send its results: %1.</source>
        <translation>Questo computer non può inviare i suoi risultati: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="138"/>
        <source>This computer reaches the server.</source>
        <translation>Questo computer raggiunge il server.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="147"/>
        <source>The other computers&apos; reports cannot be read while this computer cannot reach the server.</source>
        <translation>I resoconti degli altri computer non si possono leggere finché questo computer non raggiunge il server.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="154"/>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="59"/>
        <source>Say the words aloud</source>
        <translation>Pronuncia le parole ad alta voce</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="60"/>
        <source>&amp;Try</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="61"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation>Le tessere tornano scivolando e una partita finita viene festeggiata</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="62"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation>Dieci parole diverse in ogni partita (dove ce ne sono dieci)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="65"/>
        <source>Settings of the Game</source>
        <translation>Impostazioni del gioco</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="68"/>
        <source> words a minute</source>
        <translation> parole al minuto</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="92"/>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="98"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="101"/>
        <source>&amp;Language of the voice:</source>
        <translation>&amp;Lingua della voce:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="102"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="106"/>
        <source>The game starts &amp;in:</source>
        <translation>Il gioco parte &amp;in:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="111"/>
        <source>A wrong tile shakes and a soft sound plays &amp;before it goes back</source>
        <translation>Una tessera sbagliata trema e si sente un suo&amp;no dolce prima che torni al suo posto</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="121"/>
        <source>Empty: each computer keeps its own results. The password goes in ~/.pgpass, never here.</source>
        <translation>Vuoto: ogni computer tiene i propri risultati. La password va in ~/.pgpass, mai qui.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="125"/>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="126"/>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="78"/>
        <source>Italian, the game&apos;s own words on its buttons</source>
        <translation>Italiano, le scritte del gioco come è fatto</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="108"/>
        <source>&amp;Accented letters in capitals too (ÉLÉPHANT, KÄSE, ÁRBOL)</source>
        <translation>Anche le lettere accentate in &amp;maiuscolo (ÉLÉPHANT, KÄSE, ÁRBOL)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="109"/>
        <source>Off: capitals change a to z only, so a tile reads éLéPHANT.</source>
        <translation>Spento: il maiuscolo cambia solo le lettere dalla a alla z, e una tessera si legge éLéPHANT.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="112"/>
        <source>Nothing is counted: it only tells the child that the tile does not fit. Without the gliding tiles, only the sound.</source>
        <translation>Non si conta nulla: dice solo al bambino che la tessera non va lì. Senza le tessere che scivolano, solo il suono.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="114"/>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="128"/>
        <source>Classroom l&amp;ock: full screen, the exit door quits only when held for two seconds</source>
        <translation>&amp;Blocco della classe: schermo intero, la porta d&apos;uscita chiude solo se tenuta premuta due secondi</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="131"/>
        <source>Results se&amp;rver:</source>
        <translation>&amp;Server dei risultati:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>&amp;Keep results for:</source>
        <translation>&amp;Tieni i risultati per:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="135"/>
        <source>A computer for children alone should run the kiosk compositor:
cage -- tessellino --folder /srv/tessellino</source>
        <translation>Un computer solo per i bambini dovrebbe usare il compositor kiosk:
cage -- tessellino --folder /srv/tessellino</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="139"/>
        <source>On a normal desktop the lock holds the keyboard while the game is in front, but the desktop may still show other windows.</source>
        <translation>Su un desktop normale il blocco tiene la tastiera mentre il gioco è davanti, ma il desktop può ancora mostrare altre finestre.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="146"/>
        <source>Words a child &amp;missed come back more often, words found fast rest</source>
        <translation>Le parole sbagliate da un bambino t&amp;ornano più spesso, quelle trovate subito riposano</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="147"/>
        <source>Each child&apos;s own results set how likely each word is: words never dealt, missed or found slowly come more often; a word found fast three games running rests for three games. Only with a class list.</source>
        <translation>I risultati di ciascun bambino decidono quanto spesso esce ogni parola: le parole mai uscite, sbagliate o trovate lentamente escono più spesso; una parola trovata subito per tre partite di fila riposa per tre partite. Solo con l&apos;elenco della classe.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="153"/>
        <source>Any number</source>
        <translation>Qualsiasi numero</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="154"/>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllables at most</source>
        <translation> sillabe al più</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="160"/>
        <source>Practice</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="163"/>
        <source>&amp;Words of:</source>
        <translation>Parole &amp;di:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="185"/>
        <source>The game takes these settings at its next start.</source>
        <translation>Il gioco legge queste impostazioni alla partenza successiva.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="219"/>
        <source>One-switch pla&amp;y</source>
        <translation>Gioco a un solo p&amp;ulsante</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="220"/>
        <source>The focus steps on by itself; any key or click takes a tile and drops it.</source>
        <translation>La selezione avanza da sola; un tasto o un clic qualsiasi prende una tessera e la lascia.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="227"/>
        <source> s on each step</source>
        <translation> s per passo</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="228"/>
        <source>&amp;High contrast: black, white and yellow with thick frames</source>
        <translation>&amp;Alto contrasto: nero, bianco e giallo con cornici spesse</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="230"/>
        <source>A font made for early rea&amp;ders (Andika)</source>
        <translation>Un carattere per chi impara a leggere (Andi&amp;ka)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="232"/>
        <source>Access</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="237"/>
        <source>Step &amp;pace:</source>
        <translation>&amp;Ritmo dei passi:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="257"/>
        <source>No word of the folder has so few syllables: the game deals from every word.</source>
        <translation>Nessuna parola della cartella ha così poche sillabe: il gioco distribuisce da tutte le parole.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="260"/>
        <source>Only %1 words of the folder have at most %2 syllables: the game deals them, some twice in a game.</source>
        <translation>Solo %1 parole della cartella hanno al più %2 sillabe: il gioco le distribuisce, alcune due volte in una partita.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllable</source>
        <translation> sillaba</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="281"/>
        <location filename="../settingsdialog.cpp" line="395"/>
        <source>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</source>
        <translation>%1 è un collegamento a un altro file, quindi le impostazioni non vengono salvate attraverso di esso. Mettete al suo posto un file vero e proprio.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="288"/>
        <location filename="../settingsdialog.cpp" line="400"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation>%1 non è un file di impostazioni che il gioco legge, quindi qui le impostazioni non si possono salvare.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="291"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation>Le impostazioni non si possono cambiare: non avete il permesso di scrivere in questa cartella.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="294"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation>Le impostazioni non si possono cambiare: non si può scrivere %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="349"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation>Non compreso, quindi il gioco usa il valore predefinito mostrato: %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="404"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="428"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>Il suono del programma non si può usare: %1.</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="103"/>
        <source>&amp;Find a Picture…</source>
        <translation>&amp;Trova una figura…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="104"/>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word…</source>
        <translation>Registra la &amp;parola…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>Cr&amp;op to the Frame…</source>
        <translation>Ritaglia alla cor&amp;nice…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="109"/>
        <source>&amp;Replace Its Picture</source>
        <translation>S&amp;ostituisci la sua figura</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="110"/>
        <source>&amp;Change the Word</source>
        <translation>&amp;Cambia la parola</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="111"/>
        <source>Its recorded word too</source>
        <translation>Anche la sua parola registrata</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="112"/>
        <source>&amp;Keep One Tile</source>
        <translation>Tieni una t&amp;essera</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="120"/>
        <source>As the game shows it</source>
        <translation>Come la mostra il gioco</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="121"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>Pictures whose names match the word</source>
        <translation>Figure il cui nome corrisponde alla parola</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="138"/>
        <source>The language of the suggested syllables</source>
        <translation>La lingua delle sillabe suggerite</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="169"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Scrivi le sillabe separate da trattini o spazi.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="170"/>
        <source>Tile:</source>
        <translation>Tessera:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="171"/>
        <source>Solved word:</source>
        <translation>Parola risolta:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="172"/>
        <source>Hint:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="173"/>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="210"/>
        <source>Keep the part of the photo that the game&apos;s frame holds, chosen by you</source>
        <translation>Tiene la parte della foto che la cornice del gioco contiene, scelta da voi</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="283"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>Una sillaba è vuota: c&apos;è un trattino di troppo.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="285"/>
        <source>A word cannot hold %1: the file name uses them.</source>
        <translation>Una parola non può contenere %1: li usa il nome del file.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="287"/>
        <source>The game cannot show %1. Use the letters of Western European languages.</source>
        <translation>Il gioco non può mostrare %1. Usate le lettere delle lingue dell&apos;Europa occidentale.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="294"/>
        <source>At most %1 letters, as many as the board shows: this word has %2.</source>
        <translation>Al massimo %1 lettere, quante ne mostra il tabellone: questa parola ne ha %2.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="314"/>
        <source>No picture yet:
find one by its word</source>
        <translation>Ancora nessuna figura:
trovatela dalla sua parola</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="347"/>
        <source>Suggested: %1</source>
        <translation>Suggerito: %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="348"/>
        <source>Use It (Tab)</source>
        <translation>Usalo (Tab)</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="359"/>
        <source>%1 is already there.</source>
        <translation>%1 c&apos;è già.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word Again…</source>
        <translation>Registra di nuovo la &amp;parola…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="436"/>
        <source>%1 as one tile: nothing to put in order. Use %2?</source>
        <translation>%1 come una sola tessera: niente da mettere in ordine. Usare %2?</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="439"/>
        <source>&amp;Use %1</source>
        <translation>&amp;Usa %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="290"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>Al massimo nove sillabe: questa parola ne ha %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="164"/>
        <source>Word, in &amp;syllables:</source>
        <translation>Parola, in &amp;sillabe:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="281"/>
        <source>Type the word, its syllables separated by hyphens: %1.</source>
        <translation>Scrivi la parola con le sillabe separate da trattini: %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="292"/>
        <source>The word is too long for a file name.</source>
        <translation>La parola è troppo lunga per un nome di file.</translation>
    </message>
</context>
<context>
    <name>manager::WordRecorder</name>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="111"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>Il suono del programma non si può usare: %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="112"/>
        <source>There is no microphone to record from.</source>
        <translation>Non c&apos;è un microfono da cui registrare.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="130"/>
        <source>The microphone cannot be opened.</source>
        <translation>Non si può aprire il microfono.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="181"/>
        <source>The microphone went away (the sound server stopped); nothing was recorded.</source>
        <translation>Il microfono non è più disponibile (il server audio si è fermato): non è stato registrato nulla.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="182"/>
        <source>The microphone went away (the sound server stopped); what was recorded before is kept.</source>
        <translation>Il microfono non è più disponibile (il server audio si è fermato): quanto registrato prima è conservato.</translation>
    </message>
</context>
</TS>
