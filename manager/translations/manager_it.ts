<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ContentFolder</name>
    <message>
        <location filename="../contentfolder.cpp" line="58"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="66"/>
        <location filename="../contentfolder.cpp" line="163"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location filename="../contentfolder.cpp" line="73"/>
        <location filename="../contentfolder.cpp" line="158"/>
        <source>Cannot make the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <location filename="../picturefiles.cpp" line="81"/>
        <location filename="../picturefiles.cpp" line="207"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="91"/>
        <location filename="../picturefiles.cpp" line="205"/>
        <source>%1 exists already.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="94"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="156"/>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="159"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="166"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 non è un&apos;immagine leggibile: %2</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="220"/>
        <source>No trash can take %1, so it was not removed.</source>
        <translation>Nessun cestino può accogliere %1, quindi non è stato tolto.</translation>
    </message>
    <message>
        <location filename="../picturefiles.cpp" line="239"/>
        <source>No trash can take the original of %1, so it was not shrunk.</source>
        <translation>Nessun cestino può accogliere l&apos;originale di %1, quindi non è stato rimpicciolito.</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="52"/>
        <source>Make My Own Copy</source>
        <translation>Crea la mia copia</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="55"/>
        <source>Tessellino pictures</source>
        <translation>Immagini di Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="114"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="126"/>
        <source>&amp;Add Pictures…</source>
        <translation>&amp;Aggiungi immagini…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="128"/>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Incolla immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="130"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="132"/>
        <source>&amp;Shrink</source>
        <translation>Rim&amp;picciolisci</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="133"/>
        <source>Move to &amp;Trash</source>
        <translation>Sposta nel &amp;cestino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="136"/>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="140"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="144"/>
        <source>Replace a picture larger than 1024 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Sostituisce un&apos;immagine più grande di 1024 pixel con una copia più piccola; l&apos;originale va nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="154"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>Queste sono le tue immagini, in %1. Il gioco nel menu usa queste.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="156"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>Le immagini in %1 non si possono modificare. Crea una tua copia per aggiungere, rinominare e togliere immagini; il gioco nel menu userà poi la tua copia.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="160"/>
        <source>Pictures of the game in %1.</source>
        <translation>Immagini del gioco in %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="219"/>
        <source>Add Pictures</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="220"/>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="234"/>
        <source>The clipboard holds no picture.</source>
        <translation>Gli appunti non contengono un&apos;immagine.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="281"/>
        <source>Add a Picture</source>
        <translation>Aggiungi un&apos;immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="287"/>
        <source>Added %1.</source>
        <translation>Aggiunta %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="306"/>
        <source>Rename a Picture</source>
        <translation>Rinomina un&apos;immagine</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="315"/>
        <source>Renamed %1 to %2.</source>
        <translation>%1 rinominata in %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>%1 rimpicciolita; l&apos;originale è nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="342"/>
        <source>Moved %1 to the trash.</source>
        <translation>%1 spostata nel cestino.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="352"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>La tua copia è in %1; il gioco nel menu ora usa questa.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="140"/>
        <source>No syllable markers: the word has no syllables, and any empty tile solves it.</source>
        <translation>Nessun segno di sillaba: la parola non ha sillabe e qualsiasi tessera vuota la risolve.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="142"/>
        <source>The syllable markers are out of order.</source>
        <translation>I segni di sillaba non sono in ordine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="144"/>
        <source>The marker [%1] stands more than once.</source>
        <translation>Il segno [%1] compare più di una volta.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="146"/>
        <source>The marker [%1] is missing.</source>
        <translation>Manca il segno [%1].</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="148"/>
        <source>More than nine syllables: the game deals the first nine only.</source>
        <translation>Più di nove sillabe: il gioco usa solo le prime nove.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="150"/>
        <source>The syllable before [%1] is empty.</source>
        <translation>La sillaba prima di [%1] è vuota.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="152"/>
        <source>&quot;%1&quot; stands outside a syllable marker.</source>
        <translation>«%1» sta fuori da un segno di sillaba.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="154"/>
        <source>&quot;%1&quot; after the last marker is on no tile.</source>
        <translation>«%1» dopo l&apos;ultimo segno non sta su nessuna tessera.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="156"/>
        <source>The name ends in &quot;%1&quot;: the solved word shows it. Write &quot;.jpg&quot;.</source>
        <translation>Il nome finisce con «%1»: la parola risolta lo mostra. Scrivi «.jpg».</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="167"/>
        <source>The name holds characters the game cannot show (%1): it shows &quot;?&quot; and cannot open the picture.</source>
        <translation>Il nome contiene caratteri che il gioco non sa mostrare (%1): mostra «?» e non riesce ad aprire l&apos;immagine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="174"/>
        <source>Larger than %1 pixels: it takes %2 ms to show. Shrink it.</source>
        <translation>Più grande di %1 pixel: ci vogliono %2 ms per mostrarla. Rimpiccioliscila.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="179"/>
        <source>The file is empty (0 bytes): the game shows no picture.</source>
        <translation>Il file è vuoto (0 byte): il gioco non mostra nessuna immagine.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="183"/>
        <source>This is a folder or another entry that is no file: the game cannot open it.</source>
        <translation>È una cartella o un&apos;altra voce che non è un file: il gioco non riesce ad aprirla.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="186"/>
        <source>The game cannot show it: %1</source>
        <translation>Il gioco non riesce a mostrarla: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="192"/>
        <source>The same word as %1 and %n other(s).</source>
        <translation>
            <numerusform>La stessa parola di %1 e di %n altra.</numerusform>
            <numerusform>La stessa parola di %1 e di altre %n.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="195"/>
        <source>The same word as %1.</source>
        <translation>La stessa parola di %1.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="221"/>
        <source>The folder holds no pictures yet.</source>
        <translation>La cartella non contiene ancora immagini.</translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="222"/>
        <source>%n picture(s) ready</source>
        <translation>
            <numerusform>%n immagine pronta</numerusform>
            <numerusform>%n immagini pronte</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="222"/>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../picturetablemodel.cpp" line="223"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n con problemi</numerusform>
            <numerusform>%n con problemi</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="225"/>
        <source>Checking %1 of %2…</source>
        <translation>Controllo %1 di %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="263"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="267"/>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="279"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="281"/>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="283"/>
        <source>Tile</source>
        <translation>Tessera</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="285"/>
        <source>Solved word</source>
        <translation>Parola risolta</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="287"/>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="289"/>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="291"/>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="50"/>
        <source>No preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="54"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="56"/>
        <source>far-fal-la</source>
        <translation>far-fal-la</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="67"/>
        <source>&amp;Word, in syllables:</source>
        <translation>&amp;Parola, in sillabe:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="68"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Scrivi le sillabe separate da trattini o spazi.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="69"/>
        <source>Tile:</source>
        <translation>Tessera:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="70"/>
        <source>Solved word:</source>
        <translation>Parola risolta:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="71"/>
        <source>Hint:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="72"/>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="95"/>
        <source>Type the word, its syllables separated by hyphens: far-fal-la.</source>
        <translation>Scrivi la parola con le sillabe separate da trattini: far-fal-la.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="97"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>Una sillaba è vuota: c&apos;è un trattino di troppo.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="99"/>
        <source>A word cannot hold &quot;%1&quot;: brackets, digits, dots and slashes belong to the file name.</source>
        <translation>Una parola non può contenere «%1»: parentesi, cifre, punti e barre appartengono al nome del file.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="102"/>
        <source>The game cannot show &quot;%1&quot;. Use the letters of Western European languages.</source>
        <translation>Il gioco non sa mostrare «%1». Usa le lettere delle lingue dell&apos;Europa occidentale.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>Al massimo nove sillabe: questa parola ne ha %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="107"/>
        <source>The word is too long for a file name.</source>
        <translation>La parola è troppo lunga per un nome di file.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="117"/>
        <source>A picture named %1 is in the folder already.</source>
        <translation>Nella cartella c&apos;è già un&apos;immagine di nome %1.</translation>
    </message>
</context>
</TS>
