<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="49"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation>Impossible de lire le dossier d&apos;images %1 : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="57"/>
        <source>No pictures: the game cannot deal. Add pictures to %1.</source>
        <translation>Aucune image : le jeu ne peut pas distribuer. Ajoutez des images dans %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="138"/>
        <source>[practice] most_syllables=%1: no picture has so few syllables, so the game deals from every picture.</source>
        <translation>[practice] most_syllables=%1 : aucune image n&apos;a si peu de syllabes, le jeu distribue donc parmi toutes les images.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="142"/>
        <source>[practice] most_syllables=%1: only %2 pictures have at most %1 syllables, so the game deals them with repeats.</source>
        <translation>[practice] most_syllables=%1 : seules %2 images ont au plus %1 syllabes, le jeu les distribue donc avec des répétitions.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation>Le menu ne peut pas nommer %1 : son nom n&apos;est pas écrit en UTF-8.</translation>
    </message>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation>Le menu ne peut pas nommer %1 : il contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
</context>
<context>
    <name>classroom</name>
    <message>
        <location filename="../../classroom/classlist.cpp" line="76"/>
        <source>the first name is empty</source>
        <translation>le prénom est vide</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="78"/>
        <source>the first name holds a tab, a line break or another control character</source>
        <translation>le prénom contient une tabulation, un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="80"/>
        <source>the first name is longer than %1 characters</source>
        <translation>le prénom dépasse %1 caractères</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="154"/>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="167"/>
        <source>a class list of a later version of Tessellino (%1)</source>
        <translation>une liste de classe d&apos;une version plus récente de Tessellino (%1)</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="175"/>
        <source>expected an id, a sign and a first name separated by tabs</source>
        <translation>un identifiant, un signe et un prénom séparés par des tabulations étaient attendus</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="181"/>
        <source>the id &quot;%1&quot; is no UUID</source>
        <translation>l&apos;identifiant « %1 » n&apos;est pas un UUID</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="188"/>
        <source>the id %1 is already on an earlier line</source>
        <translation>l&apos;identifiant %1 figure déjà sur une ligne précédente</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="192"/>
        <source>the sign is empty or longer than %1 characters</source>
        <translation>le signe est vide ou dépasse %1 caractères</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="196"/>
        <source>the sign &quot;%1&quot; is no emoji</source>
        <translation>le signe « %1 » n&apos;est pas un émoji</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="339"/>
        <source>it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place</source>
        <translation>c&apos;est un lien symbolique, et la liste de la classe n&apos;est jamais lue ni écrite à travers un lien (il pourrait mener à un autre fichier) ; mettez la liste elle-même à sa place</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="342"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="344"/>
        <source>it is larger than a class list can be</source>
        <translation>il est plus grand que ne peut l&apos;être une liste de classe</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="352"/>
        <source>The class list %1 could not be written: %2</source>
        <translation>La liste de la classe %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="392"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="399"/>
        <source>Class list, line %1: %2</source>
        <translation>Liste de la classe, ligne %1 : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="400"/>
        <source>The class list cannot be used: %1</source>
        <translation>La liste de la classe ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="413"/>
        <location filename="../../classroom/classlist.cpp" line="492"/>
        <location filename="../../classroom/classlist.cpp" line="516"/>
        <source>it was written by a later version of Tessellino</source>
        <translation>elle a été écrite par une version plus récente de Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="432"/>
        <source>%1 is no longer in the class list: it was changed on another computer.</source>
        <translation>%1 n&apos;est plus dans la liste de la classe : elle a été modifiée sur un autre ordinateur.</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="476"/>
        <source>another computer is changing the class list; try again in a moment</source>
        <translation>un autre ordinateur modifie la liste de la classe ; réessayez dans un instant</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="478"/>
        <location filename="../../classroom/classlist.cpp" line="520"/>
        <source>its folder cannot be written</source>
        <translation>son dossier ne peut pas être écrit</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="481"/>
        <source>its lock file %1 cannot be made</source>
        <translation>son fichier de verrou %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location filename="../../classroom/progress.cpp" line="33"/>
        <source>The results could not be read: %1</source>
        <translation>Les résultats n&apos;ont pas pu être lus : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="109"/>
        <source>another program holds the database and did not let go in time</source>
        <translation>un autre programme tient la base de données et ne l&apos;a pas libérée à temps</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="112"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="114"/>
        <source>the database or its folder cannot be written</source>
        <translation>la base de données ou son dossier ne peut pas être écrit</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="177"/>
        <source>The results database refused a statement: %1</source>
        <translation>La base des résultats a refusé une instruction : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="186"/>
        <location filename="../../classroom/resultstore.cpp" line="194"/>
        <source>The results database could not be written or read: %1</source>
        <translation>La base des résultats n&apos;a pas pu être écrite ni lue : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="220"/>
        <source>The results database could not begin a transaction: %1</source>
        <translation>La base des résultats n&apos;a pas pu commencer une transaction : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="239"/>
        <location filename="../../classroom/resultstore.cpp" line="243"/>
        <source>The results database could not commit: %1</source>
        <translation>La base des résultats n&apos;a pas pu valider l&apos;écriture : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="277"/>
        <source>The results database %1 cannot be used now: %2. It is kept as it is; the games played meanwhile are written when it can be.</source>
        <translation>La base des résultats %1 ne peut pas être utilisée maintenant : %2. Elle est gardée telle quelle ; les parties jouées entre-temps y seront écrites dès que possible.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="328"/>
        <source>The results database %1 is damaged and could not be set aside: %2</source>
        <translation>La base des résultats %1 est endommagée et n&apos;a pas pu être mise de côté : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="370"/>
        <source>The results database %1 could not be put in WAL mode: %2</source>
        <translation>La base des résultats %1 n&apos;a pas pu être mise en mode WAL : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="430"/>
        <source>The folder of the results %1 cannot be made: %2</source>
        <translation>Le dossier des résultats %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="451"/>
        <source>The results database %1 was made by a later version of Tessellino (its schema is version %2, this program knows %3); it is left as it is and no results are written. Update Tessellino.</source>
        <translation>La base des résultats %1 a été créée par une version plus récente de Tessellino (son schéma est en version %2, ce programme connaît la %3) ; elle est laissée telle quelle et aucun résultat n&apos;y est écrit. Mettez Tessellino à jour.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="477"/>
        <source>The results database %1 was %2; it has been renamed %3 and a new one made.</source>
        <translation>La base des résultats %1 était %2 ; elle a été renommée %3 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="482"/>
        <source>not Tessellino&apos;s</source>
        <translation>étrangère à Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="483"/>
        <source>damaged or no database</source>
        <translation>endommagée ou pas une base de données</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="489"/>
        <source>The results database %1 cannot be made.</source>
        <translation>La base des résultats %1 ne peut pas être créée.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="500"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Le pilote PostgreSQL de Qt est absent (paquet Debian libqt6sql6-psql).</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="505"/>
        <source>The results server %1 cannot be reached or refused the login: %2</source>
        <translation>Le serveur des résultats %1 est injoignable ou a refusé la connexion : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="536"/>
        <source>The results database was made by a later version of Tessellino (its schema is version %1, this program knows %2); it is left as it is and no results are written there. Update Tessellino.</source>
        <translation>La base des résultats a été créée par une version plus récente de Tessellino (son schéma est en version %1, ce programme connaît la %2) ; elle est laissée telle quelle et aucun résultat n&apos;y est écrit. Mettez Tessellino à jour.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="717"/>
        <source>The results database holds no game %1.</source>
        <translation>La base des résultats ne contient pas de partie %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="841"/>
        <source>The child&apos;s results are deleted, but the results database could not be rewritten, so its free pages may still hold their name: %1</source>
        <translation>Les résultats de l&apos;enfant sont supprimés, mais la base des résultats n&apos;a pas pu être réécrite ; ses pages libres peuvent donc encore contenir son nom : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="849"/>
        <source>The child&apos;s results are deleted, but the results database&apos;s log could not be emptied: %1</source>
        <translation>Les résultats de l&apos;enfant sont supprimés, mais le journal de la base des résultats n&apos;a pas pu être vidé : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="863"/>
        <source>Results cannot be recorded on this computer now: %1. The game keeps its games while it runs and writes them when it can; games played after it closes are lost until this is put right.</source>
        <translation>Les résultats ne peuvent pas être enregistrés sur cet ordinateur pour l&apos;instant : %1. Le jeu garde ses parties tant qu&apos;il tourne et les écrit dès qu&apos;il le peut ; les parties jouées après sa fermeture sont perdues tant que ce n&apos;est pas réparé.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="871"/>
        <location filename="../../classroom/resultstore.cpp" line="887"/>
        <source>the disk of %1 is full</source>
        <translation>le disque de %1 est plein</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="874"/>
        <location filename="../../classroom/resultstore.cpp" line="890"/>
        <source>%1 or its folder cannot be written</source>
        <translation>%1 ou son dossier ne peut pas être écrit</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="883"/>
        <source>another program holds %1 and did not let go in time</source>
        <translation>un autre programme tient %1 et ne l&apos;a pas libéré à temps</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="107"/>
        <source>The results server must be a PostgreSQL address starting with postgresql://, such as postgresql://tess@school-server/tessellino; &quot;%1&quot; is not.</source>
        <translation>Le serveur des résultats doit être une adresse PostgreSQL commençant par postgresql://, comme postgresql://tess@school-server/tessellino ; « %1 » n&apos;en est pas une.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="112"/>
        <source>The results server address cannot be read without PostgreSQL&apos;s client library (Debian&apos;s libpq5): %1</source>
        <translation>L&apos;adresse du serveur des résultats ne peut pas être lue sans la bibliothèque cliente de PostgreSQL (libpq5 de Debian) : %1</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="118"/>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="120"/>
        <source>The results server address &quot;%1&quot; cannot be read: %2</source>
        <translation>L&apos;adresse du serveur des résultats « %1 » ne peut pas être lue : %2</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="140"/>
        <source>The results server address holds a password, which whoever reads the address could use (%1 is read by every computer of the school, a command line stays in the shell&apos;s history): the password belongs in the user&apos;s ~/.pgpass. Remove it from the address.</source>
        <translation>L&apos;adresse du serveur de résultats contient un mot de passe, que quiconque lit l&apos;adresse pourrait utiliser (%1 est lu par chaque ordinateur de l&apos;école, une ligne de commande reste dans l&apos;historique du shell) : le mot de passe va dans le ~/.pgpass de l&apos;utilisateur. Retirez-le de l&apos;adresse.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="150"/>
        <source>The results server address has a &apos;;&apos; in its %1, which cannot be passed on.</source>
        <translation>L&apos;adresse du serveur des résultats a un « ; » dans son %1, qui ne peut pas être transmis.</translation>
    </message>
</context>
<context>
    <name>classroom::ResultsService</name>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="272"/>
        <source>%n game(s) could not be written to the results database and are lost: %1</source>
        <translation>
            <numerusform>%n partie n&apos;a pas pu être écrite dans la base des résultats et est perdue : %1</numerusform>
            <numerusform>%n parties n&apos;ont pas pu être écrites dans la base des résultats et sont perdues : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="322"/>
        <source>%1 (%n game(s) kept by the game, written when the database can be)</source>
        <translation>
            <numerusform>%1 (%n partie gardée par le jeu, écrite dès que la base le permet)</numerusform>
            <numerusform>%1 (%n parties gardées par le jeu, écrites dès que la base le permet)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Add a Child</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Change a Child</source>
        <translation>Modifier un enfant</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="89"/>
        <source>First name only</source>
        <translation>Prénom seulement</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="91"/>
        <source>Find a sign by its word (cat, apple…)</source>
        <translation>Trouver un signe par son mot (chat, pomme…)</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="99"/>
        <source>Signs</source>
        <translation>Signes</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="134"/>
        <source>&amp;First name:</source>
        <translation>&amp;Prénom :</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="135"/>
        <source>&amp;Sign:</source>
        <translation>&amp;Signe :</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="147"/>
        <source>Pick a sign the child will know.</source>
        <translation>Prenez un signe que l&apos;enfant reconnaîtra.</translation>
    </message>
    <message>
        <location filename="../../pictures/emojidrawing.cpp" line="32"/>
        <source>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</source>
        <translation>Les images sont cherchées parmi les émojis de la police Noto Color Emoji, qui n&apos;est pas installée (paquet Debian fonts-noto-color-emoji).</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="89"/>
        <source>%1 could not be put back and is in the trash as %2: %3</source>
        <translation>%1 n&apos;a pas pu être remis à sa place et se trouve dans la corbeille sous le nom %2 : %3</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="98"/>
        <source>%1 was changed by another program after this step, so it was left as it is; this step cannot be taken on the changed file.</source>
        <translation>%1 a été modifié par un autre programme après cette étape ; il a donc été laissé tel quel : cette étape ne peut pas s&apos;appliquer au fichier modifié.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="105"/>
        <source>%1 was changed in the trash by another program since it went there. Bring back the changed file?</source>
        <translation>%1 a été modifié dans la corbeille par un autre programme depuis qu&apos;il y est. Restaurer le fichier modifié ?</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="113"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation>%1 est de nouveau dans le dossier : il a été laissé tel quel et rien n&apos;a été écrasé. Renommez-le ou retirez-le, puis réessayez.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="117"/>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 n&apos;est plus dans la corbeille.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="118"/>
        <source>Cannot bring back %1: %2</source>
        <translation>Impossible de restaurer %1 : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="226"/>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="233"/>
        <source>Rename %1 to %2</source>
        <translation>Renommer %1 en %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="241"/>
        <source>Move %1 to the trash</source>
        <translation>Mettre %1 à la corbeille</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="259"/>
        <source>Replace the picture of %1</source>
        <translation>Remplacer l&apos;image de %1</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="51"/>
        <location filename="../../pictures/trash.cpp" line="188"/>
        <location filename="../../pictures/trash.cpp" line="232"/>
        <source>%1 is no longer there.</source>
        <translation>%1 n&apos;est plus là.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="53"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation>%1 a été modifié par un autre programme depuis sa vérification. Regardez-le de nouveau et réessayez.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="63"/>
        <location filename="../../pictures/picturefiles.cpp" line="65"/>
        <location filename="../../pictures/picturefiles.cpp" line="226"/>
        <source>%1 exists already.</source>
        <translation>%1 existe déjà.</translation>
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
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="94"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="96"/>
        <source>your share of the disk is used up</source>
        <translation>votre part du disque est épuisée</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="98"/>
        <source>the disk can only be read</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="145"/>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="148"/>
        <location filename="../../pictures/programfolder.cpp" line="57"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="154"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 n&apos;est pas une image lisible : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="228"/>
        <location filename="../../pictures/picturefiles.cpp" line="232"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossible de renommer %1 en %2 : %3</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="246"/>
        <location filename="../../pictures/picturefiles.cpp" line="252"/>
        <source>%1 was not removed: %2</source>
        <translation>%1 n&apos;a pas été retiré : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="287"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation>Impossible d&apos;écrire une copie plus petite de %1 : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="291"/>
        <source>%1 was not shrunk: %2</source>
        <translation>%1 n&apos;a pas été réduit : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="22"/>
        <source>Choose Rename… and type the word again in syllables.</source>
        <translation>Choisissez Renommer… et tapez de nouveau le mot en syllabes.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="30"/>
        <source>The name does not say the syllables, so the tile is empty: %1</source>
        <translation>Le nom ne donne pas les syllabes, la tuile est donc vide : %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="31"/>
        <source>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</source>
        <translation>Le nom ne donne pas les syllabes, la tuile est donc vide : choisissez Renommer… et tapez %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="36"/>
        <source>The syllables are numbered out of order, so the word comes out jumbled. %1</source>
        <translation>Les syllabes sont numérotées dans le désordre, le mot sort donc mélangé. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="38"/>
        <source>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</source>
        <translation>Le numéro de syllabe [%1] figure deux fois, une syllabe manque donc sur la tuile. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="42"/>
        <source>The syllable number [%1] is missing, so the tile is wrong. %2</source>
        <translation>Le numéro de syllabe [%1] manque, la tuile est donc fausse. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="46"/>
        <source>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</source>
        <translation>Plus de neuf syllabes : le jeu ne distribue que les neuf premières. Choisissez Renommer… et raccourcissez le mot.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="49"/>
        <source>The syllable before [%1] is empty, so the tile has a gap. %2</source>
        <translation>La syllabe avant [%1] est vide, la tuile a donc un trou. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="53"/>
        <source>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</source>
        <translation>« %1 » se trouve hors d&apos;un numéro de syllabe et apparaît dans le mot. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="55"/>
        <source>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</source>
        <translation>« %1 » après la dernière syllabe n&apos;est sur aucune tuile, mais le mot l&apos;affiche. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="58"/>
        <source>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</source>
        <translation>Le nom se termine par « %1 », que l&apos;enfant voit dans le mot trouvé. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="60"/>
        <source>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</source>
        <translation>Le numéro de syllabe %1 contient un 0 : le jeu ne le voit pas et met le 0 dans le mot. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="65"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</source>
        <translation>« .jpg » se trouve à l&apos;intérieur du nom : le mot du jeu s&apos;arrête là. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="67"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</source>
        <translation>Le jeu lit ce nom autrement : son mot trouvé est « %1 ». %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="84"/>
        <source>The name holds a line break or another control character (%1), which no one sees: the child sees &quot;?&quot; in its place and no picture. Choose Rename… and type the word again in syllables.</source>
        <translation>Le nom contient un saut de ligne ou un autre caractère de contrôle (%1), que personne ne voit : l&apos;enfant voit « ? » à sa place et aucune image. Choisissez Renommer… et tapez de nouveau le mot en syllabes.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="96"/>
        <source>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</source>
        <translation>Le nom contient des caractères que le jeu ne peut pas afficher (%1) : l&apos;enfant voit « ? » et aucune image. Choisissez Renommer… et utilisez les lettres des langues d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="101"/>
        <source>Choose Move to Trash and add the picture again.</source>
        <translation>Choisissez Mettre à la corbeille et ajoutez de nouveau l&apos;image.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="107"/>
        <source>Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.</source>
        <translation>Plus grande que %1 pixels : l&apos;enfant attend pendant que le jeu l&apos;ouvre. Choisissez Réduire.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="110"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation>Elle paraîtra écrasée dans le jeu. Choisissez Ajuster au cadre.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="113"/>
        <source>The file is empty (0 bytes): the child sees no picture. %1</source>
        <translation>Le fichier est vide (0 octet) : l&apos;enfant ne voit aucune image. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="117"/>
        <source>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</source>
        <translation>C&apos;est un dossier ou une autre entrée qui n&apos;est pas un fichier : le jeu ne peut pas l&apos;ouvrir. Choisissez Mettre à la corbeille.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="122"/>
        <source>The game cannot show it and stops the child&apos;s turn with: %1 %2</source>
        <translation>Le jeu ne peut pas l&apos;afficher et interrompt le tour de l&apos;enfant avec : %1 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="131"/>
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="133"/>
        <source>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</source>
        <translation>Le même mot que %1 : l&apos;enfant ne peut pas savoir de quelle image il s&apos;agit. Choisissez Renommer… ou Mettre à la corbeille.</translation>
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
            <numerusform>%n image prête</numerusform>
            <numerusform>%n images prêtes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="162"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n avec des problèmes</numerusform>
            <numerusform>%n avec des problèmes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="72"/>
        <location filename="../../pictures/programfolder.cpp" line="135"/>
        <location filename="../../pictures/programfolder.cpp" line="333"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="131"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation>Il n&apos;y a pas de dossier personnel pour accueillir votre copie.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="262"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation>L&apos;entrée de menu du programme est absente.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="326"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation>Il n&apos;y a pas de dossier personnel pour accueillir une entrée de menu.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="345"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation>L&apos;entrée de menu %1 ne lance pas le jeu sur votre copie.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="78"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation>Il n&apos;y a pas de dossier personnel, donc pas de corbeille.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="85"/>
        <location filename="../../pictures/trash.cpp" line="118"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation>La corbeille %1 ne peut pas être créée : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="94"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation>Le dossier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="112"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation>Le système de fichiers de %1 n&apos;a pas de corbeille utilisable.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="189"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="212"/>
        <location filename="../../pictures/trash.cpp" line="219"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation>La corbeille %1 ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="233"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation>%1 ne peut pas aller à la corbeille : %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="236"/>
        <source>The trash holds too many files named like %1.</source>
        <translation>La corbeille contient trop de fichiers nommés comme %1.</translation>
    </message>
</context>
<context>
    <name>manager::ClassPage</name>
    <message>
        <location filename="../classpage.cpp" line="166"/>
        <source>missed words come back</source>
        <translation>les mots manqués reviennent</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="167"/>
        <source>no words come back</source>
        <translation>aucun mot ne revient</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="169"/>
        <source>every word</source>
        <translation>tous les mots</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="171"/>
        <source>words of one syllable</source>
        <translation>mots d&apos;une syllabe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="172"/>
        <source>words of %1 syllables at most</source>
        <translation>mots de %1 syllabes au plus</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="179"/>
        <source>Practice of %1</source>
        <translation>Exercice de %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="181"/>
        <location filename="../classpage.cpp" line="186"/>
        <source>As the Settings say</source>
        <translation>Comme dans les Réglages</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="182"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="183"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="187"/>
        <source>Every word of the folder</source>
        <translation>Tous les mots du dossier</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="189"/>
        <source>One syllable</source>
        <translation>Une syllabe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="190"/>
        <source>At most %1 syllables</source>
        <translation>Au plus %1 syllabes</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="193"/>
        <source>Settings of this child&apos;s own, before those of the Settings dialog: a child who reads already gets every word, one who starts gets short words.</source>
        <translation>Réglages propres à cet enfant, qui passent avant ceux des Réglages : un enfant qui lit déjà reçoit tous les mots, un enfant qui commence reçoit des mots courts.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="200"/>
        <source>&amp;Missed words come back:</source>
        <translation>Les mots &amp;manqués reviennent :</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="201"/>
        <source>&amp;Words:</source>
        <translation>M&amp;ots :</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="223"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="225"/>
        <source>Children of the class</source>
        <translation>Enfants de la classe</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="243"/>
        <source>The class list cannot be used: %1</source>
        <translation>La liste de la classe ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="249"/>
        <source>Line %1 of the class list was passed over: %2</source>
        <translation>La ligne %1 de la liste de la classe a été ignorée : %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../classpage.cpp" line="252"/>
        <source>…and %n more lines passed over.</source>
        <translation>
            <numerusform>…et %n autre ligne ignorée.</numerusform>
            <numerusform>…et %n autres lignes ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="254"/>
        <source>These lines are kept in the file as they are: a change to the class never removes them. Mend them there by hand.</source>
        <translation>Ces lignes sont gardées telles quelles dans le fichier : une modification de la classe ne les supprime jamais. Corrigez-les à la main dans le fichier.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="258"/>
        <source>The class list cannot be changed: %1</source>
        <translation>La liste de la classe ne peut pas être modifiée : %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="270"/>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="271"/>
        <source>&amp;Change…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="272"/>
        <source>Move U&amp;p</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="273"/>
        <source>Move &amp;Down</source>
        <translation>Des&amp;cendre</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="274"/>
        <source>Prac&amp;tice…</source>
        <translation>&amp;Exercice…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="275"/>
        <source>&amp;Forget This Child…</source>
        <translation>&amp;Oublier cet enfant…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="278"/>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="279"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="291"/>
        <source>The game opens on these children&apos;s signs. First names only; the list is kept in the program folder, so every computer playing from it has the same class.</source>
        <translation>Le jeu s&apos;ouvre sur les signes de ces enfants. Prénoms seulement ; la liste est gardée dans le dossier du programme, si bien que chaque ordinateur qui joue depuis ce dossier a la même classe.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="304"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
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
        <translation>Prenez un signe que l&apos;enfant reconnaîtra.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="404"/>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="414"/>
        <location filename="../classpage.cpp" line="443"/>
        <location filename="../classpage.cpp" line="454"/>
        <source>No child is chosen.</source>
        <translation>Aucun enfant n&apos;est choisi.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="423"/>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="434"/>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="447"/>
        <source>Change the practice of %1</source>
        <translation>Modifier l&apos;exercice de %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="513"/>
        <source>%1 is forgotten on this computer; the school&apos;s server will forget them when it can be reached (%2).</source>
        <translation>%1 est oublié sur cet ordinateur ; le serveur de l&apos;école l&apos;oubliera dès qu&apos;il sera joignable (%2).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="489"/>
        <source>The results databases set aside as damaged may still hold older results of %1; move them to the trash when they are no longer needed: %2</source>
        <translation>Les bases de résultats mises de côté comme endommagées peuvent encore contenir d&apos;anciens résultats de %1 ; mettez-les à la corbeille quand elles ne servent plus : %2</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="578"/>
        <source>Forget This Child</source>
        <translation>Oublier cet enfant</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="579"/>
        <source>Forget %1? The child leaves the class list, and every result of theirs is removed from this computer and from the school&apos;s server. This cannot be undone.</source>
        <translation>Oublier %1 ? L&apos;enfant quitte la liste de la classe, et tous ses résultats sont supprimés de cet ordinateur et du serveur de l&apos;école. Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="584"/>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
</context>
<context>
    <name>manager::CopyStartDialog</name>
    <message>
        <location filename="../copystartdialog.cpp" line="32"/>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="34"/>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="36"/>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="38"/>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="40"/>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="47"/>
        <source>An &amp;empty folder: I add my own words</source>
        <translation>Un dossier &amp;vide : j&apos;ajoute mes propres mots</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="49"/>
        <source>Make My Own Copy</source>
        <translation>Faire ma propre copie</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="50"/>
        <source>Your own copy holds the words the game deals. The game speaks them, and starts its captions, in the language set below.</source>
        <translation>Votre copie contient les mots que le jeu distribue. Le jeu les prononce, et affiche d&apos;abord ses textes, dans la langue choisie ci-dessous.</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="63"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="65"/>
        <source>&amp;Make the Copy</source>
        <translation>&amp;Faire la copie</translation>
    </message>
    <message numerus="yes">
        <location filename="../copystartdialog.cpp" line="82"/>
        <source>Its &amp;words to start with: %n picture(s), which you may change</source>
        <translation>
            <numerusform>Ses &amp;mots pour commencer : %n image, que vous pouvez changer</numerusform>
            <numerusform>Ses &amp;mots pour commencer : %n images, que vous pouvez changer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::CropDialog</name>
    <message>
        <location filename="../cropdialog.cpp" line="122"/>
        <source>Crop to the Frame</source>
        <translation>Rogner au cadre</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="125"/>
        <source>Move the frame over the part of the photo to keep; the rest is cut off.</source>
        <translation>Placez le cadre sur la partie de la photo à garder ; le reste est coupé.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="126"/>
        <source>Move the frame over the part of %1 to keep; the rest is cut off, and the original goes to the trash.</source>
        <translation>Placez le cadre sur la partie de %1 à garder ; le reste est coupé et l&apos;original va à la corbeille.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="133"/>
        <source>C&amp;rop</source>
        <translation>&amp;Rogner</translation>
    </message>
</context>
<context>
    <name>manager::CropFrameView</name>
    <message>
        <location filename="../cropdialog.cpp" line="28"/>
        <source>The part of the photo kept</source>
        <translation>La partie de la photo gardée</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Make My Own Copy</source>
        <translation>Faire ma propre copie</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="117"/>
        <location filename="../managerwindow.cpp" line="681"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="122"/>
        <source>Tessellino pictures</source>
        <translation>Images de Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="142"/>
        <source>Pictures of the game</source>
        <translation>Images du jeu</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="185"/>
        <source>No words yet</source>
        <translation>Pas encore de mots</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="289"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="273"/>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="279"/>
        <source>More Tools</source>
        <translation>Plus d&apos;outils</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="299"/>
        <source>&amp;New Word…</source>
        <translation>&amp;Nouveau mot…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="300"/>
        <source>Type a word and find its picture</source>
        <translation>Tapez un mot et trouvez son image</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="301"/>
        <source>&amp;Add Pictures…</source>
        <translation>&amp;Ajouter des images…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="303"/>
        <source>&amp;Paste Picture</source>
        <translation>C&amp;oller une image</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="305"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="308"/>
        <source>&amp;Shrink</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>&amp;Fit to the Frame</source>
        <translation>A&amp;juster au cadre</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="311"/>
        <source>&amp;Crop to the Frame…</source>
        <translation>Ro&amp;gner au cadre…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="313"/>
        <source>Keep the part of a photo that the game&apos;s frame holds, chosen by you; the original goes to the trash.</source>
        <translation>Garder la partie d&apos;une photo que tient le cadre du jeu, choisie par vous ; l&apos;original va à la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="317"/>
        <location filename="../managerwindow.cpp" line="664"/>
        <source>Move to &amp;Trash</source>
        <translation>Mettre à la &amp;corbeille</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="319"/>
        <source>Record the &amp;Word…</source>
        <translation>Enregistrer le &amp;mot…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="322"/>
        <source>Re&amp;load</source>
        <translation>Rec&amp;harger</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="326"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Remplacer une image de plus de %1 pixels par une copie plus petite ; l&apos;original va à la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="333"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation>Donner à une image la forme du cadre du jeu, avec des marges blanches, pour que le jeu ne l&apos;écrase pas ; l&apos;original va à la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="339"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="340"/>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="343"/>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="362"/>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="363"/>
        <source>&amp;Game Settings…</source>
        <translation>Réglages du &amp;jeu…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="367"/>
        <source>C&amp;lassroom</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="368"/>
        <source>&amp;Class…</source>
        <translation>&amp;Classe…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="373"/>
        <source>&amp;Progress…</source>
        <translation>&amp;Progrès…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="378"/>
        <source>&amp;Sending of Results…</source>
        <translation>&amp;Envoi des résultats…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="387"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="394"/>
        <source>&amp;Guide for Teachers</source>
        <translation>&amp;Guide pour les enseignants</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="397"/>
        <source>&amp;Play the Game</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="398"/>
        <source>&amp;Open the Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="400"/>
        <source>&amp;About Tessellino</source>
        <translation>À &amp;propos de Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="401"/>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="436"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation>Ajoutez des images : chacune devient un mot du jeu.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="437"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation>Ce dossier ne contient aucune image, et il ne peut pas être modifié.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation>Réglages enregistrés ; le jeu les prendra à son prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="459"/>
        <source>Guide for Teachers</source>
        <translation>Guide pour les enseignants</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="479"/>
        <source>About Tessellino</source>
        <translation>À propos de Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="482"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1, and the pictures found by their word from Noto Emoji&apos;s artwork (Google), under the Apache License 2.0; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;Un jeu de mots pour les jeunes enfants : des syllabes aux images. Cette fenêtre garde ses images.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Les images d&apos;exemple sont tirées de Noto Color Emoji (Google), sous la licence SIL Open Font 1.1, et les images trouvées par leur mot des dessins de Noto Emoji (Google), sous la licence Apache 2.0 ; les lettres du plateau sont en Liberation Mono, sous la licence SIL Open Font 1.1.&lt;/p&gt;&lt;p&gt;Réalisé avec Qt %2, libjpeg-turbo et espeak-ng.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="499"/>
        <source>The game could not be started.</source>
        <translation>Le jeu n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="507"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation>Aucun programme n&apos;est choisi pour ouvrir les dossiers. Les images sont dans %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="551"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>Ce sont vos propres images, dans %1. Le jeu du menu les utilise.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="554"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation>Les images de %1 ne peuvent pas être modifiées : vous n&apos;avez pas le droit d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="556"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>Les images de %1 ne peuvent pas être modifiées. Faites-en votre propre copie pour ajouter, renommer et retirer des images ; le jeu du menu utilisera alors votre copie.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="560"/>
        <source>Pictures of the game in %1.</source>
        <translation>Images du jeu dans %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="663"/>
        <source>Move %n Pictures to &amp;Trash</source>
        <translation>
            <numerusform>Mettre %n image à la &amp;corbeille</numerusform>
            <numerusform>Mettre %n images à la &amp;corbeille</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="665"/>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="742"/>
        <source>Cannot undo: %1</source>
        <translation>Impossible d&apos;annuler : %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="748"/>
        <source>Undone: %1.</source>
        <translation>Annulé : %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="763"/>
        <source>Cannot redo: %1</source>
        <translation>Impossible de rétablir : %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="767"/>
        <source>Redone: %1.</source>
        <translation>Rétabli : %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="794"/>
        <source>Add Pictures</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="795"/>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="809"/>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="895"/>
        <source>Add a Picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="919"/>
        <source>Added %1.</source>
        <translation>%1 ajouté.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="930"/>
        <source>Replaced the picture of %1; the old one is in the trash.</source>
        <translation>Image de %1 remplacée ; l&apos;ancienne est dans la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="957"/>
        <source>Record the word of %1</source>
        <translation>Enregistrer le mot de %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="959"/>
        <source>Remove the recorded word of %1</source>
        <translation>Retirer le mot enregistré de %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="962"/>
        <source>The recorded word of %1 is saved.</source>
        <translation>Le mot enregistré de %1 est sauvegardé.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="963"/>
        <source>The recorded word of %1 is in the trash.</source>
        <translation>Le mot enregistré de %1 est dans la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="984"/>
        <source>Rename a Picture</source>
        <translation>Renommer une image</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1002"/>
        <source>Renamed %1 to %2.</source>
        <translation>%1 renommé en %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Fit %1 to the frame</source>
        <translation>Ajuster %1 au cadre</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Shrink %1</source>
        <translation>Réduire %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1017"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation>%1 ajusté au cadre ; l&apos;original est dans la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1018"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>%1 réduit ; l&apos;original est dans la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1039"/>
        <source>Crop %1 to the frame</source>
        <translation>Rogner %1 au cadre</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1042"/>
        <source>Cropped %1 to the frame; the original is in the trash.</source>
        <translation>%1 rogné au cadre ; l&apos;original est dans la corbeille.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1130"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1163"/>
        <source>Moved %1 to the trash.</source>
        <translation>%1 mis à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1171"/>
        <source>Move %n pictures to the trash</source>
        <translation>
            <numerusform>Mettre %n image à la corbeille</numerusform>
            <numerusform>Mettre %n images à la corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1172"/>
        <source>Moved %n pictures to the trash.</source>
        <translation>
            <numerusform>%n image mise à la corbeille.</numerusform>
            <numerusform>%n images mises à la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1184"/>
        <source>&amp;Use the Voice of the Words</source>
        <translation>&amp;Utiliser la voix des mots</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1185"/>
        <source>&amp;Keep This Voice</source>
        <translation>&amp;Garder cette voix</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1220"/>
        <source>The words of this folder are %1, but the game speaks them with the %2 voice.</source>
        <translation>Les mots de ce dossier sont en %1, mais le jeu les prononce avec la voix en %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1223"/>
        <source>&amp;Use the %1 Voice</source>
        <translation>&amp;Utiliser la voix en %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1237"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1242"/>
        <source>The game speaks with the %1 voice from its next start.</source>
        <translation>Le jeu parlera avec la voix en %1 dès son prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1260"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1083"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>Votre propre copie est dans %1 ; le jeu du menu l&apos;utilise désormais.</translation>
    </message>
</context>
<context>
    <name>manager::PictureSearchDialog</name>
    <message>
        <location filename="../picturesearchdialog.cpp" line="73"/>
        <source>Find a Picture</source>
        <translation>Trouver une image</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="74"/>
        <source>gatto</source>
        <translation>chat</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="87"/>
        <source>&amp;Use This Picture</source>
        <translation>&amp;Utiliser cette image</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="134"/>
        <source>No picture is named &quot;%1&quot;. Try another word, or add a photo.</source>
        <translation>Aucune image ne s&apos;appelle « %1 ». Essayez un autre mot, ou ajoutez une photo.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="290"/>
        <source>The folder holds no pictures yet.</source>
        <translation>Le dossier ne contient encore aucune image.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="293"/>
        <source>Checking %1 of %2…</source>
        <translation>Vérification de %1 sur %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="332"/>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="334"/>
        <source>No problems</source>
        <translation>Aucun problème</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="336"/>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="352"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="358"/>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="439"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="441"/>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="443"/>
        <source>Tile</source>
        <translation>Tuile</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="445"/>
        <source>Solved word</source>
        <translation>Mot trouvé</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="447"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="451"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
</context>
<context>
    <name>manager::ProgressPage</name>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Finished</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Words found</source>
        <translation>Mots trouvés</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Wrong tiles</source>
        <translation>Mauvaises tuiles</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Seconds to find</source>
        <translation>Secondes pour trouver</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Children who find it hard (missed, wrong tiles)</source>
        <translation>Enfants qui le trouvent difficile (manqués, mauvaises tuiles)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="95"/>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="97"/>
        <source>School %1</source>
        <translation>École %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="98"/>
        <source>Every school on the server</source>
        <translation>Toutes les écoles du serveur</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="100"/>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="114"/>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="131"/>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="150"/>
        <source>&amp;Children</source>
        <translation>&amp;Enfants</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="151"/>
        <source>&amp;Words</source>
        <translation>&amp;Mots</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="153"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="154"/>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="155"/>
        <source>The child&apos;s words</source>
        <translation>Les mots de l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="156"/>
        <source>Words children find hard</source>
        <translation>Mots difficiles pour les enfants</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="157"/>
        <source>The child&apos;s games day by day</source>
        <translation>Les parties de l&apos;enfant jour par jour</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="163"/>
        <source>&amp;Export to CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="167"/>
        <source>Export the Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="168"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="185"/>
        <source>&amp;Results of:</source>
        <translation>&amp;Résultats de :</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="210"/>
        <source>The game shows no children&apos;s signs and records no results of them: %1</source>
        <translation>Le jeu n&apos;affiche aucun signe d&apos;enfant et n&apos;enregistre aucun de leurs résultats : %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="256"/>
        <source>coming back: %1</source>
        <translation>reviennent : %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="258"/>
        <source>resting: %1</source>
        <translation>au repos : %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="260"/>
        <source>On: %1 coming back, %2 resting</source>
        <translation>Activé : %1 reviennent, %2 au repos</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="261"/>
        <source>every word alike so far</source>
        <translation>tous les mots à égalité pour l&apos;instant</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="268"/>
        <location filename="../progresspage.cpp" line="436"/>
        <location filename="../progresspage.cpp" line="527"/>
        <source>(no child chosen)</source>
        <translation>(aucun enfant choisi)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="287"/>
        <source>The results of every school this login may read, on the server %1.</source>
        <translation>Les résultats de chaque école que cette connexion peut lire, sur le serveur %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="290"/>
        <source>The school&apos;s results, on the server %1.</source>
        <translation>Les résultats de l&apos;école, sur le serveur %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="294"/>
        <source>The server could not be used, so these are this computer&apos;s results only: %1</source>
        <translation>Le serveur n&apos;a pas pu être utilisé ; voici donc seulement les résultats de cet ordinateur : %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="310"/>
        <source>A damaged results database was set aside as %1: the results in it are not shown here.</source>
        <translation>Une base de résultats endommagée a été mise de côté sous le nom %1 : ses résultats ne sont pas affichés ici.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="314"/>
        <source>This computer&apos;s results.</source>
        <translation>Les résultats de cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="317"/>
        <source>Games waiting to be sent to the server: %1.</source>
        <translation>Parties en attente d&apos;envoi au serveur : %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="370"/>
        <source>Reading the results…</source>
        <translation>Lecture des résultats…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="425"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="441"/>
        <source>; and %1 more</source>
        <translation> ; et %1 autres</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="458"/>
        <source>Practice of %1: %2</source>
        <translation>Exercice de %1 : %2</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="505"/>
        <source>%1, day by day</source>
        <translation>%1, jour par jour</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="508"/>
        <source>Days played</source>
        <translation>Jours joués</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="509"/>
        <source>Weeks played (from Monday)</source>
        <translation>Semaines jouées (à partir du lundi)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="510"/>
        <source>Months played</source>
        <translation>Mois joués</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="511"/>
        <source>Words found (solid, ●)</source>
        <translation>Mots trouvés (trait plein, ●)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="512"/>
        <source>Games (dashed, ■)</source>
        <translation>Parties (tirets, ■)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="530"/>
        <source>The results were exported to %1.</source>
        <translation>Les résultats ont été exportés dans %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="533"/>
        <source>The results could not be written to %1: %2</source>
        <translation>Les résultats n&apos;ont pas pu être écrits dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>manager::RecordDialog</name>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Record</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>S&amp;top</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="29"/>
        <source>Re&amp;move</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="31"/>
        <source>Record the Word</source>
        <translation>Enregistrer le mot</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="33"/>
        <source>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</source>
        <translation>Dites &lt;b&gt;%1&lt;/b&gt; après avoir appuyé sur Enregistrer, puis appuyez sur Arrêter. Au plus %2 secondes ; le silence avant et après est coupé.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="43"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="73"/>
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="86"/>
        <source>Only silence was recorded. Speak closer to the microphone and try again.</source>
        <translation>Seul du silence a été enregistré. Parlez plus près du microphone et réessayez.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="87"/>
        <source>Recorded %1 seconds.</source>
        <translation>%1 secondes enregistrées.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="147"/>
        <source>The recording goes to the trash when you save.</source>
        <translation>L&apos;enregistrement va à la corbeille quand vous enregistrez.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="164"/>
        <source>The recording of %1 is not finished. Throw it away?</source>
        <translation>L&apos;enregistrement de %1 n&apos;est pas terminé. Le jeter ?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="166"/>
        <source>The recording of %1 is not removed yet. Remove it?</source>
        <translation>L&apos;enregistrement de %1 n&apos;est pas encore retiré. Le retirer ?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="167"/>
        <source>The recording of %1 is not saved. Save it?</source>
        <translation>L&apos;enregistrement de %1 n&apos;est pas sauvegardé. Le sauvegarder ?</translation>
    </message>
</context>
<context>
    <name>manager::SendingStatusDialog</name>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="36"/>
        <source>the server refused the login</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="37"/>
        <source>this computer may not write results</source>
        <translation>cet ordinateur n&apos;a pas le droit d&apos;écrire des résultats</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="38"/>
        <source>the server&apos;s certificate cannot be checked</source>
        <translation>le certificat du serveur ne peut pas être vérifié</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="39"/>
        <source>the server&apos;s results are of a newer version</source>
        <translation>les résultats du serveur sont d&apos;une version plus récente</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="40"/>
        <source>the server was too busy to answer in time</source>
        <translation>le serveur était trop occupé pour répondre à temps</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="41"/>
        <source>the server cannot be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="42"/>
        <source>the server holds Tessellino&apos;s results twice; IT must keep one</source>
        <translation>le serveur contient deux fois les résultats de Tessellino ; le service informatique doit en garder un</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="44"/>
        <source>the server refused the results</source>
        <translation>le serveur a refusé les résultats</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="45"/>
        <source>the server&apos;s address cannot be read</source>
        <translation>l&apos;adresse du serveur ne peut pas être lue</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="46"/>
        <source>this computer&apos;s results cannot be read</source>
        <translation>les résultats de cet ordinateur ne peuvent pas être lus</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="62"/>
        <source>Sending of Results</source>
        <translation>Envoi des résultats</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last game sent</source>
        <translation>Dernière partie envoyée</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Games waiting</source>
        <translation>Parties en attente</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last heard of</source>
        <translation>Dernières nouvelles</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="67"/>
        <source>Computers of the school</source>
        <translation>Ordinateurs de l&apos;école</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="75"/>
        <source>&amp;Send Now</source>
        <translation>&amp;Envoyer maintenant</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="76"/>
        <source>Sends this computer&apos;s waiting games, and again those the server lacks (after it was restored from a backup).</source>
        <translation>Envoie les parties en attente de cet ordinateur, et de nouveau celles qui manquent au serveur (après sa restauration depuis une sauvegarde).</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="78"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="88"/>
        <location filename="../sendingstatusdialog.cpp" line="146"/>
        <source>Every computer of the school, as it last told the server:</source>
        <translation>Chaque ordinateur de l&apos;école, tel qu&apos;il l&apos;a dit au serveur la dernière fois :</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Reading the server…</source>
        <translation>Lecture du serveur…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="126"/>
        <source>No results server is named in the game&apos;s settings: each computer keeps its own results.</source>
        <translation>Aucun serveur de résultats n&apos;est indiqué dans les réglages du jeu : chaque ordinateur garde ses propres résultats.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="129"/>
        <source>The school&apos;s results server: %1.</source>
        <translation>Le serveur des résultats de l&apos;école : %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="131"/>
        <source>Games waiting on this computer: %1.</source>
        <translation>Parties en attente sur cet ordinateur : %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="133"/>
        <source>Games the server had lost, sent again: %1.</source>
        <translation>Parties que le serveur avait perdues, renvoyées : %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="136"/>
        <source>This computer cannot send its results: %1.</source>
        <translation>Cet ordinateur ne peut pas envoyer ses résultats : %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="138"/>
        <source>This computer reaches the server.</source>
        <translation>Cet ordinateur joint le serveur.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="147"/>
        <source>The other computers&apos; reports cannot be read while this computer cannot reach the server.</source>
        <translation>Les comptes rendus des autres ordinateurs ne peuvent pas être lus tant que cet ordinateur n&apos;atteint pas le serveur.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="154"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="59"/>
        <source>Say the words aloud</source>
        <translation>Dire les mots à voix haute</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="60"/>
        <source>&amp;Try</source>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="61"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation>Les tuiles reviennent en glissant et une partie terminée est fêtée</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="62"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation>Dix mots différents à chaque partie (s&apos;il y en a dix)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="65"/>
        <source>Settings of the Game</source>
        <translation>Réglages du jeu</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="68"/>
        <source> words a minute</source>
        <translation> mots par minute</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="92"/>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="98"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="101"/>
        <source>&amp;Language of the voice:</source>
        <translation>&amp;Langue de la voix :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="102"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="106"/>
        <source>The game starts &amp;in:</source>
        <translation>Le jeu &amp;démarre en :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="111"/>
        <source>A wrong tile shakes and a soft sound plays &amp;before it goes back</source>
        <translation>Une tuile fausse trem&amp;ble et un son doux se fait entendre avant son retour</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="121"/>
        <source>Empty: each computer keeps its own results. The password goes in ~/.pgpass, never here.</source>
        <translation>Vide : chaque ordinateur garde ses propres résultats. Le mot de passe va dans ~/.pgpass, jamais ici.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="125"/>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="126"/>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="78"/>
        <source>Italian, the game&apos;s own words on its buttons</source>
        <translation>Italien, les mots du jeu sur ses boutons</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="108"/>
        <source>&amp;Accented letters in capitals too (ÉLÉPHANT, KÄSE, ÁRBOL)</source>
        <translation>Les lettres accentuées en majuscules a&amp;ussi (ÉLÉPHANT, KÄSE, ÁRBOL)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="109"/>
        <source>Off: capitals change a to z only, so a tile reads éLéPHANT.</source>
        <translation>Désactivé : les majuscules ne changent que les lettres de a à z, et une tuile se lit éLéPHANT.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="112"/>
        <source>Nothing is counted: it only tells the child that the tile does not fit. Without the gliding tiles, only the sound.</source>
        <translation>Rien n&apos;est compté : cela dit seulement à l&apos;enfant que la tuile ne va pas là. Sans les tuiles qui glissent, seulement le son.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="114"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="128"/>
        <source>Classroom l&amp;ock: full screen, the exit door quits only when held for two seconds</source>
        <translation>Verr&amp;ouillage de classe : plein écran, la porte de sortie ne quitte que si elle est tenue deux secondes</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="131"/>
        <source>Results se&amp;rver:</source>
        <translation>&amp;Serveur des résultats :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>&amp;Keep results for:</source>
        <translation>&amp;Garder les résultats :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="135"/>
        <source>A computer for children alone should run the kiosk compositor:
cage -- tessellino --folder /srv/tessellino</source>
        <translation>Un ordinateur réservé aux enfants devrait lancer le compositeur kiosque :
cage -- tessellino --folder /srv/tessellino</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="139"/>
        <source>On a normal desktop the lock holds the keyboard while the game is in front, but the desktop may still show other windows.</source>
        <translation>Sur un bureau ordinaire, le verrou garde le clavier tant que le jeu est au premier plan, mais le bureau peut encore montrer d&apos;autres fenêtres.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="146"/>
        <source>Words a child &amp;missed come back more often, words found fast rest</source>
        <translation>Les mots &amp;manqués par un enfant reviennent plus souvent, ceux trouvés vite se reposent</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="147"/>
        <source>Each child&apos;s own results set how likely each word is: words never dealt, missed or found slowly come more often; a word found fast three games running rests for three games. Only with a class list.</source>
        <translation>Les résultats de chaque enfant règlent la fréquence de chaque mot : les mots jamais distribués, manqués ou trouvés lentement viennent plus souvent ; un mot trouvé vite trois parties de suite se repose trois parties. Seulement avec une liste de classe.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="153"/>
        <source>Any number</source>
        <translation>N&apos;importe quel nombre</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="154"/>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllables at most</source>
        <translation> syllabes au plus</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="160"/>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="163"/>
        <source>&amp;Words of:</source>
        <translation>Mo&amp;ts de :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="185"/>
        <source>The game takes these settings at its next start.</source>
        <translation>Le jeu prend ces réglages à son prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="219"/>
        <source>One-switch pla&amp;y</source>
        <translation>Jeu à un seul &amp;contacteur</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="220"/>
        <source>The focus steps on by itself; any key or click takes a tile and drops it.</source>
        <translation>La sélection avance toute seule ; n&apos;importe quelle touche ou clic prend une tuile et la pose.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="227"/>
        <source> s on each step</source>
        <translation> s par pas</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="228"/>
        <source>&amp;High contrast: black, white and yellow with thick frames</source>
        <translation>&amp;Fort contraste : noir, blanc et jaune avec des cadres épais</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="230"/>
        <source>A font made for early rea&amp;ders (Andika)</source>
        <translation>Une police pour les apprent&amp;is lecteurs (Andika)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="232"/>
        <source>Access</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="237"/>
        <source>Step &amp;pace:</source>
        <translation>&amp;Rythme des pas :</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="257"/>
        <source>No word of the folder has so few syllables: the game deals from every word.</source>
        <translation>Aucun mot du dossier n&apos;a si peu de syllabes : le jeu distribue parmi tous les mots.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="260"/>
        <source>Only %1 words of the folder have at most %2 syllables: the game deals them, some twice in a game.</source>
        <translation>Seuls %1 mots du dossier ont au plus %2 syllabes : le jeu les distribue, certains deux fois dans une partie.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllable</source>
        <translation> syllabe</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="281"/>
        <location filename="../settingsdialog.cpp" line="395"/>
        <source>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</source>
        <translation>%1 est un lien vers un autre fichier : les réglages ne sont donc pas enregistrés à travers lui. Mettez un vrai fichier à sa place.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="288"/>
        <location filename="../settingsdialog.cpp" line="400"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation>%1 n&apos;est pas un fichier de réglages que le jeu lit ; les réglages ne peuvent donc pas être enregistrés ici.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="291"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation>Les réglages ne peuvent pas être modifiés : vous n&apos;avez pas le droit d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="294"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation>Les réglages ne peuvent pas être modifiés : %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="349"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation>Non compris ; le jeu utilise donc la valeur par défaut affichée : %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="404"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="428"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>Le son du programme ne peut pas être utilisé : %1.</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="103"/>
        <source>&amp;Find a Picture…</source>
        <translation>&amp;Trouver une image…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="104"/>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word…</source>
        <translation>Enregistrer le &amp;mot…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>Cr&amp;op to the Frame…</source>
        <translation>Ro&amp;gner au cadre…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="109"/>
        <source>&amp;Replace Its Picture</source>
        <translation>&amp;Remplacer son image</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="110"/>
        <source>&amp;Change the Word</source>
        <translation>&amp;Changer le mot</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="111"/>
        <source>Its recorded word too</source>
        <translation>Son mot enregistré aussi</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="112"/>
        <source>&amp;Keep One Tile</source>
        <translation>Garder une seu&amp;le tuile</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="120"/>
        <source>As the game shows it</source>
        <translation>Comme le jeu l&apos;affiche</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="121"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>Pictures whose names match the word</source>
        <translation>Images dont le nom correspond au mot</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="138"/>
        <source>The language of the suggested syllables</source>
        <translation>La langue des syllabes proposées</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="164"/>
        <source>Word, in &amp;syllables:</source>
        <translation>Mot, en &amp;syllabes :</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="169"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Tapez les syllabes séparées par des tirets ou des espaces.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="170"/>
        <source>Tile:</source>
        <translation>Tuile :</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="171"/>
        <source>Solved word:</source>
        <translation>Mot trouvé :</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="172"/>
        <source>Hint:</source>
        <translation>Indice :</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="173"/>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="210"/>
        <source>Keep the part of the photo that the game&apos;s frame holds, chosen by you</source>
        <translation>Garder la partie de la photo que tient le cadre du jeu, choisie par vous</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="281"/>
        <source>Type the word, its syllables separated by hyphens: %1.</source>
        <translation>Tapez le mot, ses syllabes séparées par des tirets : %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="283"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>Une syllabe est vide : il y a un tiret de trop.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="285"/>
        <source>A word cannot hold %1: the file name uses them.</source>
        <translation>Un mot ne peut pas contenir %1 : le nom de fichier les utilise.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="287"/>
        <source>The game cannot show %1. Use the letters of Western European languages.</source>
        <translation>Le jeu ne peut pas afficher %1. Utilisez les lettres des langues d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="290"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>Au plus neuf syllabes : ce mot en a %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="292"/>
        <source>The word is too long for a file name.</source>
        <translation>Le mot est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="294"/>
        <source>At most %1 letters, as many as the board shows: this word has %2.</source>
        <translation>Au plus %1 lettres, autant que le plateau en affiche : ce mot en a %2.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="314"/>
        <source>No picture yet:
find one by its word</source>
        <translation>Pas encore d&apos;image :
trouvez-en une par son mot</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="347"/>
        <source>Suggested: %1</source>
        <translation>Proposé : %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="348"/>
        <source>Use It (Tab)</source>
        <translation>L&apos;utiliser (Tab)</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="359"/>
        <source>%1 is already there.</source>
        <translation>%1 est déjà là.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word Again…</source>
        <translation>Réenregistrer le &amp;mot…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="436"/>
        <source>%1 as one tile: nothing to put in order. Use %2?</source>
        <translation>%1 en une seule tuile : rien à remettre en ordre. Utiliser %2 ?</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="439"/>
        <source>&amp;Use %1</source>
        <translation>&amp;Utiliser %1</translation>
    </message>
</context>
<context>
    <name>manager::WordRecorder</name>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="111"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>Le son du programme ne peut pas être utilisé : %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="112"/>
        <source>There is no microphone to record from.</source>
        <translation>Il n&apos;y a pas de microphone pour enregistrer.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="130"/>
        <source>The microphone cannot be opened.</source>
        <translation>Le microphone ne peut pas être ouvert.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="181"/>
        <source>The microphone went away (the sound server stopped); nothing was recorded.</source>
        <translation>Le microphone a disparu (le serveur de son s&apos;est arrêté) ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="182"/>
        <source>The microphone went away (the sound server stopped); what was recorded before is kept.</source>
        <translation>Le microphone a disparu (le serveur de son s&apos;est arrêté) ; ce qui avait été enregistré est gardé.</translation>
    </message>
</context>
</TS>
