<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../consolecheck.cpp" line="24"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation>Non si può leggere la cartella delle figure %1: %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation>Il menu non può indicare %1: il suo nome non è scritto in UTF-8.</translation>
    </message>
    <message>
        <location filename="../desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation>Il menu non può indicare %1: contiene un a capo o un altro carattere di controllo.</translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../contentfolder.cpp" line="72"/>
        <location filename="../picturefiles.cpp" line="146"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="77"/>
        <location filename="../contentfolder.cpp" line="105"/>
        <location filename="../contentfolder.cpp" line="164"/>
        <location filename="../contentfolder.cpp" line="209"/>
        <location filename="../picturefiles.cpp" line="71"/>
        <location filename="../picturefiles.cpp" line="276"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="85"/>
        <location filename="../contentfolder.cpp" line="143"/>
        <location filename="../contentfolder.cpp" line="206"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>Non si può creare la cartella %1: %2</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="139"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation>Non c&apos;è una cartella personale che possa contenere la vostra copia.</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="185"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation>Manca la voce di menu del programma.</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="199"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation>Non c&apos;è una cartella personale che possa contenere una voce di menu.</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="218"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation>La voce di menu %1 non avvia il gioco sulla vostra copia.</translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="208"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation>%1 è di nuovo nella cartella: è stato lasciato com&apos;è e non è stato sovrascritto niente. Rinominatelo o toglietelo, poi riprovate.</translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="212"/>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 non è più nel cestino.</translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="213"/>
        <source>Cannot bring back %1: %2</source>
        <translation>Non si può riportare %1: %2</translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="220"/>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="226"/>
        <source>Rename %1 to %2</source>
        <translation>Rinomina %1 in %2</translation>
    </message>
    <message>
        <location filename="../folderchange.cpp" line="233"/>
        <source>Move %1 to the trash</source>
        <translation>Sposta %1 nel cestino</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="55"/>
        <location filename="../trash.cpp" line="194"/>
        <location filename="../trash.cpp" line="236"/>
        <source>%1 is no longer there.</source>
        <translation>%1 non c&apos;è più.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="57"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation>%1 è stato cambiato da un altro programma dopo il controllo. Guardatelo di nuovo e riprovate.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="68"/>
        <location filename="../picturefiles.cpp" line="70"/>
        <location filename="../picturefiles.cpp" line="223"/>
        <source>%1 exists already.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="92"/>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="94"/>
        <source>your share of the disk is used up</source>
        <translation>il vostro spazio sul disco è esaurito</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="96"/>
        <source>the disk can only be read</source>
        <translation>il disco si può solo leggere</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="143"/>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="152"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 non è un&apos;immagine leggibile: %2</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="225"/>
        <location filename="../picturefiles.cpp" line="229"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="243"/>
        <location filename="../picturefiles.cpp" line="250"/>
        <source>%1 was not removed: %2</source>
        <translation>%1 non è stato tolto: %2</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="268"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation>Non si può scrivere una copia più piccola di %1: %2</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="272"/>
        <source>%1 was not shrunk: %2</source>
        <translation>%1 non è stato ridotto: %2</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="84"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation>Non c&apos;è una cartella personale, quindi non c&apos;è un cestino.</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="91"/>
        <location filename="../trash.cpp" line="124"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation>Non si può creare il cestino %1: %2</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="100"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation>Non si può leggere la cartella %1: %2</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="118"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation>Il file system di %1 non ha un cestino che si possa usare.</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="195"/>
        <source>%1 cannot be read: %2</source>
        <translation>Non si può leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="215"/>
        <location filename="../trash.cpp" line="222"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation>Non si può scrivere nel cestino %1: %2</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="237"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation>%1 non può andare nel cestino: %2</translation>
    </message>
    <message>
        <location filename="../trash.cpp" line="240"/>
        <source>The trash holds too many files named like %1.</source>
        <translation>Il cestino contiene troppi file con un nome come %1.</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="72"/>
        <source>Make My Own Copy</source>
        <translation>Crea la mia copia</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="74"/>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="80"/>
        <source>Tessellino pictures</source>
        <translation>Immagini di Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="120"/>
        <source>No words yet</source>
        <translation>Ancora nessuna parola</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="191"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="192"/>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="203"/>
        <source>&amp;Add Pictures…</source>
        <translation>&amp;Aggiungi immagini…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="205"/>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Incolla immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="207"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="210"/>
        <source>&amp;Shrink</source>
        <translation>Rim&amp;picciolisci</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="211"/>
        <source>&amp;Fit to the Frame</source>
        <translation>&amp;Adatta alla cornice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="213"/>
        <source>Move to &amp;Trash</source>
        <translation>Sposta nel &amp;cestino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="216"/>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="220"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="224"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Sostituisce una figura più grande di %1 pixel con una copia più piccola; l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="227"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation>Dà alla figura la forma della cornice del gioco, con margini bianchi, perché il gioco non la schiacci; l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="230"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="231"/>
        <location filename="../managerwindow.cpp" line="448"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="234"/>
        <location filename="../managerwindow.cpp" line="451"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="242"/>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="243"/>
        <source>&amp;Game Settings…</source>
        <translation>Impostazioni del &amp;gioco…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="247"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="254"/>
        <source>&amp;Guide for Teachers</source>
        <translation>&amp;Guida per gli insegnanti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="257"/>
        <source>&amp;Play the Game</source>
        <translation>G&amp;ioca</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="258"/>
        <source>&amp;Open the Folder</source>
        <translation>Apri la &amp;cartella</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="260"/>
        <source>&amp;About Tessellino</source>
        <translation>Informazioni su &amp;Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="261"/>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="268"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation>Aggiungete figure: ognuna diventa una parola del gioco.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="269"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation>Questa cartella non contiene figure e non si può cambiare.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="281"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation>Impostazioni salvate; il gioco le legge alla partenza successiva.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="290"/>
        <location filename="../managerwindow.cpp" line="294"/>
        <source>Guide for Teachers</source>
        <translation>Guida per gli insegnanti</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>About Tessellino</source>
        <translation>Informazioni su Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="312"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;Un gioco di parole per bambini piccoli: sillabe e figure. Questa finestra ne cura le figure.&lt;/p&gt;&lt;p&gt;Software libero con licenza GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Le figure di esempio sono tratte da Noto Color Emoji (Google), con licenza SIL Open Font License 1.1; le lettere del tabellone sono Liberation Mono, con licenza SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Realizzato con Qt %2, libjpeg-turbo ed espeak-ng.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="327"/>
        <source>The game could not be started.</source>
        <translation>Non è stato possibile avviare il gioco.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="335"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation>Nessun programma è impostato per aprire le cartelle. Le figure sono in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="374"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>Queste sono le tue immagini, in %1. Il gioco nel menu usa queste.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="377"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation>Le figure in %1 non si possono cambiare: non avete il permesso di scrivere in questa cartella.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="379"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>Le immagini in %1 non si possono modificare. Crea una tua copia per aggiungere, rinominare e togliere immagini; il gioco nel menu userà poi la tua copia.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="383"/>
        <source>Pictures of the game in %1.</source>
        <translation>Immagini del gioco in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="448"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="451"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="483"/>
        <source>Cannot undo: %1</source>
        <translation>Non si può annullare: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="492"/>
        <source>Undone: %1.</source>
        <translation>Annullato: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="503"/>
        <source>Cannot redo: %1</source>
        <translation>Non si può ripetere: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="510"/>
        <source>Redone: %1.</source>
        <translation>Ripetuto: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="537"/>
        <source>Add Pictures</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="538"/>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="552"/>
        <source>The clipboard holds no picture.</source>
        <translation>Gli appunti non contengono un&apos;immagine.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="627"/>
        <source>Add a Picture</source>
        <translation>Aggiungi un&apos;immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="636"/>
        <source>Added %1.</source>
        <translation>Aggiunta %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="654"/>
        <source>Rename a Picture</source>
        <translation>Rinomina un&apos;immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="669"/>
        <source>Renamed %1 to %2.</source>
        <translation>%1 rinominata in %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="686"/>
        <source>Fit %1 to the frame</source>
        <translation>Adatta %1 alla cornice</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="686"/>
        <source>Shrink %1</source>
        <translation>Riduci %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="688"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation>%1 adattato alla cornice; l&apos;originale è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="689"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>%1 rimpicciolita; l&apos;originale è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="703"/>
        <source>Moved %1 to the trash.</source>
        <translation>%1 spostata nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="713"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>La tua copia è in %1; il gioco nel menu ora usa questa.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="403"/>
        <source>No syllable markers: the word has no syllables, and any empty tile solves it.</source>
        <translation>Nessun segno di sillaba: la parola non ha sillabe e qualsiasi tessera vuota la risolve.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="405"/>
        <source>The syllable markers are out of order.</source>
        <translation>I segni di sillaba non sono in ordine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="407"/>
        <source>The marker [%1] stands more than once.</source>
        <translation>Il segno [%1] compare più di una volta.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="409"/>
        <source>The marker [%1] is missing.</source>
        <translation>Manca il segno [%1].</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="411"/>
        <source>More than nine syllables: the game deals the first nine only.</source>
        <translation>Più di nove sillabe: il gioco usa solo le prime nove.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="413"/>
        <source>The syllable before [%1] is empty.</source>
        <translation>La sillaba prima di [%1] è vuota.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="415"/>
        <source>&quot;%1&quot; stands outside a syllable marker.</source>
        <translation>«%1» sta fuori da un segno di sillaba.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="417"/>
        <source>&quot;%1&quot; after the last marker is on no tile.</source>
        <translation>«%1» dopo l&apos;ultimo segno non sta su nessuna tessera.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="419"/>
        <source>The name ends in &quot;%1&quot;: the solved word shows it. Write &quot;.jpg&quot;.</source>
        <translation>Il nome finisce con «%1»: la parola risolta lo mostra. Scrivi «.jpg».</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="421"/>
        <source>The marker %1 has a 0 in it: the game does not see it, and puts the 0 in the word. Write [%2].</source>
        <translation>Il segno %1 contiene uno 0: il gioco non lo riconosce e mette lo 0 nella parola. Scrivete [%2].</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="426"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. Keep &quot;.jpg&quot; at the end only.</source>
        <translation>&quot;.jpg&quot; sta dentro il nome: lì finisce la parola del gioco. Lasciate &quot;.jpg&quot; solo alla fine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="429"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;.</source>
        <translation>Il gioco legge questo nome in un altro modo: la sua parola risolta è &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="442"/>
        <source>The name holds characters the game cannot show (%1): it shows &quot;?&quot; and cannot open the picture.</source>
        <translation>Il nome contiene caratteri che il gioco non sa mostrare (%1): mostra «?» e non riesce ad aprire l&apos;immagine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Larger than %1 pixels: it takes %2 ms to show. Shrink it.</source>
        <translation>Più grande di %1 pixel: ci vogliono %2 ms per mostrarla. Rimpiccioliscila.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="453"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation>Nel gioco apparirà schiacciata. Scegliete Adatta alla cornice.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="456"/>
        <source>The file is empty (0 bytes): the game shows no picture.</source>
        <translation>Il file è vuoto (0 byte): il gioco non mostra nessuna immagine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="459"/>
        <source>This is a folder or another entry that is no file: the game cannot open it.</source>
        <translation>È una cartella o un&apos;altra voce che non è un file: il gioco non riesce ad aprirla.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="462"/>
        <source>The game cannot show it: %1</source>
        <translation>Il gioco non riesce a mostrarla: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="467"/>
        <source>The same word as %1 and %n other(s).</source>
        <translation>
            <numerusform>La stessa parola di %1 e di %n altra.</numerusform>
            <numerusform>La stessa parola di %1 e di altre %n.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="470"/>
        <source>The same word as %1.</source>
        <translation>La stessa parola di %1.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="478"/>
        <source>The folder holds no pictures yet.</source>
        <translation>La cartella non contiene ancora immagini.</translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="479"/>
        <source>%n picture(s) ready</source>
        <translation>
            <numerusform>%n immagine pronta</numerusform>
            <numerusform>%n immagini pronte</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="479"/>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="480"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n con problemi</numerusform>
            <numerusform>%n con problemi</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="482"/>
        <source>Checking %1 of %2…</source>
        <translation>Controllo %1 di %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="529"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="533"/>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="611"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="613"/>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="615"/>
        <source>Tile</source>
        <translation>Tessera</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="617"/>
        <source>Solved word</source>
        <translation>Parola risolta</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="619"/>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="621"/>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="623"/>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="48"/>
        <source>Say the words aloud</source>
        <translation>Pronuncia le parole ad alta voce</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="49"/>
        <source>&amp;Try</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="50"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation>Le tessere tornano scivolando e una partita finita viene festeggiata</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="51"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation>Dieci parole diverse in ogni partita (dove ce ne sono dieci)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="54"/>
        <source>Settings of the Game</source>
        <translation>Impostazioni del gioco</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="57"/>
        <source> words a minute</source>
        <translation> parole al minuto</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="63"/>
        <source>As the game is made (Italian captions)</source>
        <translation>Come il gioco è fatto (scritte in italiano)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="77"/>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="83"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="86"/>
        <source>&amp;Language of the voice:</source>
        <translation>&amp;Lingua della voce:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="87"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="91"/>
        <source>The game &amp;starts in:</source>
        <translation>Il gioco &amp;parte in:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="97"/>
        <source>The game takes these settings at its next start.</source>
        <translation>Il gioco legge queste impostazioni alla partenza successiva.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation>%1 non è un file di impostazioni che il gioco legge, quindi qui le impostazioni non si possono salvare.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation>Le impostazioni non si possono cambiare: non avete il permesso di scrivere in questa cartella.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="136"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation>Le impostazioni non si possono cambiare: non si può scrivere %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="165"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation>Non compreso, quindi il gioco usa il valore predefinito mostrato: %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="189"/>
        <source>Cannot write %1.</source>
        <translation>Non si può scrivere %1.</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="75"/>
        <source>No preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="80"/>
        <source>As the game shows it</source>
        <translation>Come la mostra il gioco</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="81"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="83"/>
        <source>far-fal-la</source>
        <translation>far-fal-la</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="94"/>
        <source>&amp;Word, in syllables:</source>
        <translation>&amp;Parola, in sillabe:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="95"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Scrivi le sillabe separate da trattini o spazi.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="96"/>
        <source>Tile:</source>
        <translation>Tessera:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="97"/>
        <source>Solved word:</source>
        <translation>Parola risolta:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="98"/>
        <source>Hint:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="99"/>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="122"/>
        <source>Type the word, its syllables separated by hyphens: far-fal-la.</source>
        <translation>Scrivi la parola con le sillabe separate da trattini: far-fal-la.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>Una sillaba è vuota: c&apos;è un trattino di troppo.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="126"/>
        <source>A word cannot hold &quot;%1&quot;: brackets, digits, dots and slashes belong to the file name.</source>
        <translation>Una parola non può contenere «%1»: parentesi, cifre, punti e barre appartengono al nome del file.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="129"/>
        <source>The game cannot show &quot;%1&quot;. Use the letters of Western European languages.</source>
        <translation>Il gioco non sa mostrare «%1». Usa le lettere delle lingue dell&apos;Europa occidentale.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="132"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>Al massimo nove sillabe: questa parola ne ha %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="134"/>
        <source>The word is too long for a file name.</source>
        <translation>La parola è troppo lunga per un nome di file.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="144"/>
        <source>A picture named %1 is in the folder already.</source>
        <translation>Nella cartella c&apos;è già un&apos;immagine di nome %1.</translation>
    </message>
</context>
</TS>
