<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ConsoleCheck</name>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="49"/>
        <source>Cannot read the picture folder %1: %2</source>
        <translation>No se puede leer la carpeta de imágenes %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="57"/>
        <source>No pictures: the game cannot deal. Add pictures to %1.</source>
        <translation>No hay imágenes: el juego no puede repartir. Añada imágenes a %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="138"/>
        <source>[practice] most_syllables=%1: no picture has so few syllables, so the game deals from every picture.</source>
        <translation>[practice] most_syllables=%1: ninguna imagen tiene tan pocas sílabas, así que el juego reparte de todas las imágenes.</translation>
    </message>
    <message>
        <location filename="../../pictures/consolecheck.cpp" line="142"/>
        <source>[practice] most_syllables=%1: only %2 pictures have at most %1 syllables, so the game deals them with repeats.</source>
        <translation>[practice] most_syllables=%1: solo %2 imágenes tienen como máximo %1 sílabas, así que el juego las reparte con repeticiones.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="95"/>
        <source>The menu cannot name %1: its name is not written in UTF-8.</source>
        <translation>El menú no puede nombrar %1: su nombre no está escrito en UTF-8.</translation>
    </message>
    <message>
        <location filename="../../pictures/desktopentry.cpp" line="102"/>
        <source>The menu cannot name %1: it holds a line break or another control character.</source>
        <translation>El menú no puede nombrar %1: contiene un salto de línea u otro carácter de control.</translation>
    </message>
</context>
<context>
    <name>classroom</name>
    <message>
        <location filename="../../classroom/classlist.cpp" line="76"/>
        <source>the first name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="78"/>
        <source>the first name holds a tab, a line break or another control character</source>
        <translation>el nombre contiene un tabulador, un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="80"/>
        <source>the first name is longer than %1 characters</source>
        <translation>el nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="154"/>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="167"/>
        <source>a class list of a later version of Tessellino (%1)</source>
        <translation>una lista de clase de una versión más reciente de Tessellino (%1)</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="175"/>
        <source>expected an id, a sign and a first name separated by tabs</source>
        <translation>se esperaban un identificador, un símbolo y un nombre separados por tabuladores</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="181"/>
        <source>the id &quot;%1&quot; is no UUID</source>
        <translation>el identificador «%1» no es un UUID</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="188"/>
        <source>the id %1 is already on an earlier line</source>
        <translation>el identificador %1 ya está en una línea anterior</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="192"/>
        <source>the sign is empty or longer than %1 characters</source>
        <translation>el símbolo está vacío o tiene más de %1 caracteres</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="196"/>
        <source>the sign &quot;%1&quot; is no emoji</source>
        <translation>el símbolo «%1» no es un emoji</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="339"/>
        <source>it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place</source>
        <translation>es un enlace simbólico, y la lista de la clase nunca se lee ni se escribe a través de uno (podría llevar a otro archivo); ponga la lista misma en su lugar</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="342"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="344"/>
        <source>it is larger than a class list can be</source>
        <translation>es más grande de lo que puede ser una lista de clase</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="352"/>
        <source>The class list %1 could not be written: %2</source>
        <translation>No se pudo escribir la lista de la clase %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="392"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="399"/>
        <source>Class list, line %1: %2</source>
        <translation>Lista de la clase, línea %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="400"/>
        <source>The class list cannot be used: %1</source>
        <translation>La lista de la clase no se puede usar: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="413"/>
        <location filename="../../classroom/classlist.cpp" line="492"/>
        <location filename="../../classroom/classlist.cpp" line="516"/>
        <source>it was written by a later version of Tessellino</source>
        <translation>la escribió una versión más reciente de Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="432"/>
        <source>%1 is no longer in the class list: it was changed on another computer.</source>
        <translation>%1 ya no está en la lista de la clase: se cambió en otro ordenador.</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="476"/>
        <source>another computer is changing the class list; try again in a moment</source>
        <translation>otro ordenador está cambiando la lista de la clase; vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="478"/>
        <location filename="../../classroom/classlist.cpp" line="520"/>
        <source>its folder cannot be written</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <location filename="../../classroom/classlist.cpp" line="481"/>
        <source>its lock file %1 cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <location filename="../../classroom/progress.cpp" line="33"/>
        <source>The results could not be read: %1</source>
        <translation>No se pudieron leer los resultados: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="109"/>
        <source>another program holds the database and did not let go in time</source>
        <translation>otro programa tiene ocupada la base de datos y no la soltó a tiempo</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="112"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="114"/>
        <source>the database or its folder cannot be written</source>
        <translation>no se puede escribir en la base de datos o en su carpeta</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="177"/>
        <source>The results database refused a statement: %1</source>
        <translation>La base de resultados rechazó una instrucción: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="186"/>
        <location filename="../../classroom/resultstore.cpp" line="194"/>
        <source>The results database could not be written or read: %1</source>
        <translation>No se pudo escribir ni leer la base de resultados: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="220"/>
        <source>The results database could not begin a transaction: %1</source>
        <translation>La base de resultados no pudo empezar una transacción: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="239"/>
        <location filename="../../classroom/resultstore.cpp" line="243"/>
        <source>The results database could not commit: %1</source>
        <translation>La base de resultados no pudo confirmar la escritura: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="277"/>
        <source>The results database %1 cannot be used now: %2. It is kept as it is; the games played meanwhile are written when it can be.</source>
        <translation>La base de resultados %1 no se puede usar ahora: %2. Se conserva tal como está; las partidas jugadas mientras tanto se escribirán cuando se pueda.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="328"/>
        <source>The results database %1 is damaged and could not be set aside: %2</source>
        <translation>La base de resultados %1 está dañada y no se pudo apartar: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="370"/>
        <source>The results database %1 could not be put in WAL mode: %2</source>
        <translation>No se pudo poner en modo WAL la base de resultados %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="430"/>
        <source>The folder of the results %1 cannot be made: %2</source>
        <translation>No se puede crear la carpeta de los resultados %1: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="451"/>
        <source>The results database %1 was made by a later version of Tessellino (its schema is version %2, this program knows %3); it is left as it is and no results are written. Update Tessellino.</source>
        <translation>La base de resultados %1 la creó una versión más reciente de Tessellino (su esquema es la versión %2, este programa conoce la %3); se deja como está y no se escriben resultados. Actualice Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="477"/>
        <source>The results database %1 was %2; it has been renamed %3 and a new one made.</source>
        <translation>La base de resultados %1 estaba %2; se ha renombrado como %3 y se ha creado una nueva.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="482"/>
        <source>not Tessellino&apos;s</source>
        <translation>ajena a Tessellino</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="483"/>
        <source>damaged or no database</source>
        <translation>dañada o no es una base de datos</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="489"/>
        <source>The results database %1 cannot be made.</source>
        <translation>No se puede crear la base de resultados %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="500"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Falta el controlador PostgreSQL de Qt (paquete de Debian libqt6sql6-psql).</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="505"/>
        <source>The results server %1 cannot be reached or refused the login: %2</source>
        <translation>No se puede alcanzar el servidor de resultados %1 o rechazó el acceso: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="536"/>
        <source>The results database was made by a later version of Tessellino (its schema is version %1, this program knows %2); it is left as it is and no results are written there. Update Tessellino.</source>
        <translation>La base de resultados la creó una versión más reciente de Tessellino (su esquema es la versión %1, este programa conoce la %2); se deja como está y no se escriben resultados en ella. Actualice Tessellino.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="717"/>
        <source>The results database holds no game %1.</source>
        <translation>La base de resultados no contiene ninguna partida %1.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="841"/>
        <source>The child&apos;s results are deleted, but the results database could not be rewritten, so its free pages may still hold their name: %1</source>
        <translation>Los resultados del niño se han borrado, pero no se pudo reescribir la base de resultados, así que sus páginas libres aún pueden contener su nombre: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="849"/>
        <source>The child&apos;s results are deleted, but the results database&apos;s log could not be emptied: %1</source>
        <translation>Los resultados del niño se han borrado, pero no se pudo vaciar el registro de la base de resultados: %1</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="863"/>
        <source>Results cannot be recorded on this computer now: %1. The game keeps its games while it runs and writes them when it can; games played after it closes are lost until this is put right.</source>
        <translation>Ahora no se pueden registrar resultados en este ordenador: %1. El juego guarda sus partidas mientras está abierto y las escribe cuando puede; las partidas jugadas después de cerrarlo se pierden hasta que se arregle.</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="871"/>
        <location filename="../../classroom/resultstore.cpp" line="887"/>
        <source>the disk of %1 is full</source>
        <translation>el disco de %1 está lleno</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="874"/>
        <location filename="../../classroom/resultstore.cpp" line="890"/>
        <source>%1 or its folder cannot be written</source>
        <translation>no se puede escribir en %1 o en su carpeta</translation>
    </message>
    <message>
        <location filename="../../classroom/resultstore.cpp" line="883"/>
        <source>another program holds %1 and did not let go in time</source>
        <translation>otro programa tiene ocupado %1 y no lo soltó a tiempo</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="107"/>
        <source>The results server must be a PostgreSQL address starting with postgresql://, such as postgresql://tess@school-server/tessellino; &quot;%1&quot; is not.</source>
        <translation>El servidor de resultados debe ser una dirección PostgreSQL que empiece por postgresql://, como postgresql://tess@school-server/tessellino; «%1» no lo es.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="112"/>
        <source>The results server address cannot be read without PostgreSQL&apos;s client library (Debian&apos;s libpq5): %1</source>
        <translation>La dirección del servidor de resultados no se puede leer sin la biblioteca cliente de PostgreSQL (libpq5 de Debian): %1</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="118"/>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="120"/>
        <source>The results server address &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la dirección del servidor de resultados «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="140"/>
        <source>The results server address holds a password, which whoever reads the address could use (%1 is read by every computer of the school, a command line stays in the shell&apos;s history): the password belongs in the user&apos;s ~/.pgpass. Remove it from the address.</source>
        <translation>La dirección del servidor de resultados contiene una contraseña, que cualquiera que lea la dirección podría usar (%1 lo lee cada ordenador de la escuela, una línea de órdenes queda en el historial del shell): la contraseña va en el ~/.pgpass del usuario. Quítela de la dirección.</translation>
    </message>
    <message>
        <location filename="../../classroom/serveraddress.cpp" line="150"/>
        <source>The results server address has a &apos;;&apos; in its %1, which cannot be passed on.</source>
        <translation>La dirección del servidor de resultados tiene un «;» en su %1, que no se puede transmitir.</translation>
    </message>
</context>
<context>
    <name>classroom::ResultsService</name>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="272"/>
        <source>%n game(s) could not be written to the results database and are lost: %1</source>
        <translation>
            <numerusform>%n partida no se pudo escribir en la base de resultados y se ha perdido: %1</numerusform>
            <numerusform>%n partidas no se pudieron escribir en la base de resultados y se han perdido: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../classroom/resultsservice.cpp" line="322"/>
        <source>%1 (%n game(s) kept by the game, written when the database can be)</source>
        <translation>
            <numerusform>%1 (%n partida guardada por el juego, se escribirá cuando la base lo permita)</numerusform>
            <numerusform>%1 (%n partidas guardadas por el juego, se escribirán cuando la base lo permita)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager</name>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Add a Child</source>
        <translation>Añadir un niño</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="87"/>
        <source>Change a Child</source>
        <translation>Cambiar un niño</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="89"/>
        <source>First name only</source>
        <translation>Solo el nombre</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="91"/>
        <source>Find a sign by its word (cat, apple…)</source>
        <translation>Buscar un símbolo por su palabra (gato, manzana…)</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="99"/>
        <source>Signs</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="134"/>
        <source>&amp;First name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="135"/>
        <source>&amp;Sign:</source>
        <translation>&amp;Símbolo:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="147"/>
        <source>Pick a sign the child will know.</source>
        <translation>Escoja un símbolo que el niño reconozca.</translation>
    </message>
    <message>
        <location filename="../../pictures/emojidrawing.cpp" line="32"/>
        <source>Pictures are found among the emoji of the font Noto Color Emoji, which is not installed (Debian package fonts-noto-color-emoji).</source>
        <translation>Las imágenes se buscan entre los emoji de la fuente Noto Color Emoji, que no está instalada (paquete de Debian fonts-noto-color-emoji).</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="89"/>
        <source>%1 could not be put back and is in the trash as %2: %3</source>
        <translation>%1 no se pudo devolver a su sitio y está en la papelera como %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="98"/>
        <source>%1 was changed by another program after this step, so it was left as it is; this step cannot be taken on the changed file.</source>
        <translation>%1 fue cambiado por otro programa después de este paso, así que se dejó como está; este paso no puede aplicarse al archivo cambiado.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="105"/>
        <source>%1 was changed in the trash by another program since it went there. Bring back the changed file?</source>
        <translation>%1 fue cambiado en la papelera por otro programa desde que está allí. ¿Recuperar el archivo cambiado?</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="113"/>
        <source>%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename or remove it, then try once more.</source>
        <translation>%1 está de nuevo en la carpeta, así que se dejó como está y no se sobrescribió nada. Cámbiele el nombre o quítelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="117"/>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 ya no está en la papelera.</translation>
    </message>
    <message>
        <location filename="../../pictures/trashswap.cpp" line="118"/>
        <source>Cannot bring back %1: %2</source>
        <translation>No se puede recuperar %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="226"/>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="233"/>
        <source>Rename %1 to %2</source>
        <translation>Renombrar %1 como %2</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="241"/>
        <source>Move %1 to the trash</source>
        <translation>Mover %1 a la papelera</translation>
    </message>
    <message>
        <location filename="../../pictures/folderchange.cpp" line="259"/>
        <source>Replace the picture of %1</source>
        <translation>Reemplazar la imagen de %1</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="51"/>
        <location filename="../../pictures/trash.cpp" line="188"/>
        <location filename="../../pictures/trash.cpp" line="232"/>
        <source>%1 is no longer there.</source>
        <translation>%1 ya no está.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="53"/>
        <source>%1 was changed by another program since it was checked. Look at it again and try once more.</source>
        <translation>%1 fue cambiado por otro programa desde que se comprobó. Mírelo de nuevo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="63"/>
        <location filename="../../pictures/picturefiles.cpp" line="65"/>
        <location filename="../../pictures/picturefiles.cpp" line="226"/>
        <source>%1 exists already.</source>
        <translation>%1 ya existe.</translation>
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
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="94"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="96"/>
        <source>your share of the disk is used up</source>
        <translation>su parte del disco está agotada</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="98"/>
        <source>the disk can only be read</source>
        <translation>el disco solo se puede leer</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="145"/>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="148"/>
        <location filename="../../pictures/programfolder.cpp" line="57"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="154"/>
        <source>%1 is no picture that can be read: %2</source>
        <translation>%1 no es una imagen que se pueda leer: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="228"/>
        <location filename="../../pictures/picturefiles.cpp" line="232"/>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>No se puede renombrar %1 como %2: %3</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="246"/>
        <location filename="../../pictures/picturefiles.cpp" line="252"/>
        <source>%1 was not removed: %2</source>
        <translation>%1 no se quitó: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="287"/>
        <source>Cannot write a smaller copy of %1: %2</source>
        <translation>No se puede escribir una copia más pequeña de %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/picturefiles.cpp" line="291"/>
        <source>%1 was not shrunk: %2</source>
        <translation>%1 no se redujo: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="22"/>
        <source>Choose Rename… and type the word again in syllables.</source>
        <translation>Elija Renombrar… y escriba de nuevo la palabra en sílabas.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="30"/>
        <source>The name does not say the syllables, so the tile is empty: %1</source>
        <translation>El nombre no indica las sílabas, así que la ficha está vacía: %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="31"/>
        <source>The name does not say the syllables, so the tile is empty: choose Rename… and type %1.</source>
        <translation>El nombre no indica las sílabas, así que la ficha está vacía: elija Renombrar… y escriba %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="36"/>
        <source>The syllables are numbered out of order, so the word comes out jumbled. %1</source>
        <translation>Las sílabas están numeradas sin orden, así que la palabra sale revuelta. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="38"/>
        <source>The syllable number [%1] stands twice, so a syllable is lost from the tile. %2</source>
        <translation>El número de sílaba [%1] aparece dos veces, así que falta una sílaba en la ficha. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="42"/>
        <source>The syllable number [%1] is missing, so the tile is wrong. %2</source>
        <translation>Falta el número de sílaba [%1], así que la ficha está mal. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="46"/>
        <source>More than nine syllables: the game deals the first nine only. Choose Rename… and make the word shorter.</source>
        <translation>Más de nueve sílabas: el juego solo reparte las nueve primeras. Elija Renombrar… y acorte la palabra.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="49"/>
        <source>The syllable before [%1] is empty, so the tile has a gap. %2</source>
        <translation>La sílaba antes de [%1] está vacía, así que la ficha tiene un hueco. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="53"/>
        <source>&quot;%1&quot; stands outside a syllable number and shows in the word. %2</source>
        <translation>«%1» está fuera de un número de sílaba y aparece en la palabra. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="55"/>
        <source>&quot;%1&quot; after the last syllable is on no tile, yet the word shows it. %2</source>
        <translation>«%1» después de la última sílaba no está en ninguna ficha, pero la palabra lo muestra. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="58"/>
        <source>The name ends in &quot;%1&quot;, which the child sees in the solved word. %2</source>
        <translation>El nombre termina en «%1», que el niño ve en la palabra resuelta. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="60"/>
        <source>The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the word. %2</source>
        <translation>El número de sílaba %1 contiene un 0: el juego no lo ve y pone el 0 en la palabra. %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="65"/>
        <source>&quot;.jpg&quot; stands inside the name: the game&apos;s word stops there. %1</source>
        <translation>«.jpg» está dentro del nombre: la palabra del juego termina ahí. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="67"/>
        <source>The game reads this name otherwise: its solved word is &quot;%1&quot;. %2</source>
        <translation>El juego lee este nombre de otra manera: su palabra resuelta es «%1». %2</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="84"/>
        <source>The name holds a line break or another control character (%1), which no one sees: the child sees &quot;?&quot; in its place and no picture. Choose Rename… and type the word again in syllables.</source>
        <translation>El nombre contiene un salto de línea u otro carácter de control (%1), que nadie ve: el niño ve «?» en su lugar y ninguna imagen. Elija Renombrar… y escriba de nuevo la palabra en sílabas.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="96"/>
        <source>The name holds characters the game cannot show (%1): the child sees &quot;?&quot; and no picture. Choose Rename… and use the letters of Western European languages.</source>
        <translation>El nombre contiene caracteres que el juego no puede mostrar (%1): el niño ve «?» y ninguna imagen. Elija Renombrar… y use las letras de las lenguas de Europa occidental.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="101"/>
        <source>Choose Move to Trash and add the picture again.</source>
        <translation>Elija Mover a la papelera y añada de nuevo la imagen.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="107"/>
        <source>Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.</source>
        <translation>Mayor de %1 píxeles: el niño espera mientras el juego la abre. Elija Reducir.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="110"/>
        <source>It will look squashed in the game. Choose Fit to the Frame.</source>
        <translation>Se verá aplastada en el juego. Elija Ajustar al marco.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="113"/>
        <source>The file is empty (0 bytes): the child sees no picture. %1</source>
        <translation>El archivo está vacío (0 bytes): el niño no ve ninguna imagen. %1</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="117"/>
        <source>This is a folder or another entry that is no file: the game cannot open it. Choose Move to Trash.</source>
        <translation>Es una carpeta u otra entrada que no es un archivo: el juego no puede abrirla. Elija Mover a la papelera.</translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="122"/>
        <source>The game cannot show it and stops the child&apos;s turn with: %1 %2</source>
        <translation>El juego no puede mostrarla y corta el turno del niño con: %1 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="131"/>
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/pictureproblems.cpp" line="133"/>
        <source>The same word as %1: the child cannot tell which picture it is. Choose Rename… or Move to Trash.</source>
        <translation>La misma palabra que %1: el niño no puede saber qué imagen es. Elija Renombrar… o Mover a la papelera.</translation>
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
            <numerusform>%n imagen lista</numerusform>
            <numerusform>%n imágenes listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../pictures/pictureproblems.cpp" line="162"/>
        <source>%n with problems</source>
        <translation>
            <numerusform>%n con problemas</numerusform>
            <numerusform>%n con problemas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="72"/>
        <location filename="../../pictures/programfolder.cpp" line="135"/>
        <location filename="../../pictures/programfolder.cpp" line="333"/>
        <source>Cannot make the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="131"/>
        <source>There is no home folder to hold your own copy.</source>
        <translation>No hay carpeta personal donde guardar su copia.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="262"/>
        <source>The program&apos;s own desktop entry is missing.</source>
        <translation>Falta la entrada de menú del programa.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="326"/>
        <source>There is no home folder to hold a menu entry.</source>
        <translation>No hay carpeta personal donde guardar una entrada de menú.</translation>
    </message>
    <message>
        <location filename="../../pictures/programfolder.cpp" line="345"/>
        <source>The menu entry %1 does not start the game on your copy.</source>
        <translation>La entrada de menú %1 no inicia el juego con su copia.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="78"/>
        <source>There is no home folder, so there is no trash.</source>
        <translation>No hay carpeta personal, así que no hay papelera.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="85"/>
        <location filename="../../pictures/trash.cpp" line="118"/>
        <source>The trash %1 cannot be made: %2</source>
        <translation>No se puede crear la papelera %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="94"/>
        <source>The folder %1 cannot be read: %2</source>
        <translation>No se puede leer la carpeta %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="112"/>
        <source>The file system of %1 has no trash that can be used.</source>
        <translation>El sistema de archivos de %1 no tiene una papelera que se pueda usar.</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="189"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="212"/>
        <location filename="../../pictures/trash.cpp" line="219"/>
        <source>The trash %1 cannot be written: %2</source>
        <translation>No se puede escribir en la papelera %1: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="233"/>
        <source>%1 cannot go to the trash: %2</source>
        <translation>%1 no puede ir a la papelera: %2</translation>
    </message>
    <message>
        <location filename="../../pictures/trash.cpp" line="236"/>
        <source>The trash holds too many files named like %1.</source>
        <translation>La papelera contiene demasiados archivos con un nombre como %1.</translation>
    </message>
</context>
<context>
    <name>manager::ClassPage</name>
    <message>
        <location filename="../classpage.cpp" line="166"/>
        <source>missed words come back</source>
        <translation>vuelven las palabras falladas</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="167"/>
        <source>no words come back</source>
        <translation>no vuelve ninguna palabra</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="169"/>
        <source>every word</source>
        <translation>todas las palabras</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="171"/>
        <source>words of one syllable</source>
        <translation>palabras de una sílaba</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="172"/>
        <source>words of %1 syllables at most</source>
        <translation>palabras de %1 sílabas como máximo</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="179"/>
        <source>Practice of %1</source>
        <translation>Práctica de %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="181"/>
        <location filename="../classpage.cpp" line="186"/>
        <source>As the Settings say</source>
        <translation>Como en los Ajustes</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="182"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="183"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="187"/>
        <source>Every word of the folder</source>
        <translation>Todas las palabras de la carpeta</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="189"/>
        <source>One syllable</source>
        <translation>Una sílaba</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="190"/>
        <source>At most %1 syllables</source>
        <translation>Como máximo %1 sílabas</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="193"/>
        <source>Settings of this child&apos;s own, before those of the Settings dialog: a child who reads already gets every word, one who starts gets short words.</source>
        <translation>Ajustes propios de este niño, que valen antes que los de los Ajustes: un niño que ya lee recibe todas las palabras; uno que empieza, palabras cortas.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="200"/>
        <source>&amp;Missed words come back:</source>
        <translation>Vuelven las palabras &amp;falladas:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="201"/>
        <source>&amp;Words:</source>
        <translation>&amp;Palabras:</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="223"/>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="225"/>
        <source>Children of the class</source>
        <translation>Niños de la clase</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="243"/>
        <source>The class list cannot be used: %1</source>
        <translation>La lista de la clase no se puede usar: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="249"/>
        <source>Line %1 of the class list was passed over: %2</source>
        <translation>La línea %1 de la lista de la clase se ha omitido: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../classpage.cpp" line="252"/>
        <source>…and %n more lines passed over.</source>
        <translation>
            <numerusform>…y %n línea más omitida.</numerusform>
            <numerusform>…y %n líneas más omitidas.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="254"/>
        <source>These lines are kept in the file as they are: a change to the class never removes them. Mend them there by hand.</source>
        <translation>Estas líneas se guardan en el archivo tal como están: un cambio de la clase nunca las quita. Corríjalas allí a mano.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="258"/>
        <source>The class list cannot be changed: %1</source>
        <translation>La lista de la clase no se puede cambiar: %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="270"/>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="271"/>
        <source>&amp;Change…</source>
        <translation>&amp;Cambiar…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="272"/>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="273"/>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="274"/>
        <source>Prac&amp;tice…</source>
        <translation>&amp;Práctica…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="275"/>
        <source>&amp;Forget This Child…</source>
        <translation>&amp;Olvidar a este niño…</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="278"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="279"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="291"/>
        <source>The game opens on these children&apos;s signs. First names only; the list is kept in the program folder, so every computer playing from it has the same class.</source>
        <translation>El juego se abre con los símbolos de estos niños. Solo nombres; la lista se guarda en la carpeta del programa, así que cada ordenador que juega desde ella tiene la misma clase.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="304"/>
        <source>Problems</source>
        <translation>Problemas</translation>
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
        <translation>Escoja un símbolo que el niño reconozca.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="404"/>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="414"/>
        <location filename="../classpage.cpp" line="443"/>
        <location filename="../classpage.cpp" line="454"/>
        <source>No child is chosen.</source>
        <translation>No se ha elegido ningún niño.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="423"/>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="434"/>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="447"/>
        <source>Change the practice of %1</source>
        <translation>Cambiar la práctica de %1</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="513"/>
        <source>%1 is forgotten on this computer; the school&apos;s server will forget them when it can be reached (%2).</source>
        <translation>%1 está olvidado en este ordenador; el servidor de la escuela lo olvidará cuando se pueda alcanzar (%2).</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="489"/>
        <source>The results databases set aside as damaged may still hold older results of %1; move them to the trash when they are no longer needed: %2</source>
        <translation>Las bases de resultados apartadas como dañadas aún pueden contener resultados antiguos de %1; muévalas a la papelera cuando ya no se necesiten: %2</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="578"/>
        <source>Forget This Child</source>
        <translation>Olvidar a este niño</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="579"/>
        <source>Forget %1? The child leaves the class list, and every result of theirs is removed from this computer and from the school&apos;s server. This cannot be undone.</source>
        <translation>¿Olvidar a %1? El niño sale de la lista de la clase y todos sus resultados se borran de este ordenador y del servidor de la escuela. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <location filename="../classpage.cpp" line="584"/>
        <source>Forget</source>
        <translation>Olvidar</translation>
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
        <translation>inglés</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="36"/>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="38"/>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="40"/>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="47"/>
        <source>An &amp;empty folder: I add my own words</source>
        <translation>Una carpeta &amp;vacía: añado mis propias palabras</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="49"/>
        <source>Make My Own Copy</source>
        <translation>Hacer mi propia copia</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="50"/>
        <source>Your own copy holds the words the game deals. The game speaks them, and starts its captions, in the language set below.</source>
        <translation>Su copia contiene las palabras que reparte el juego. El juego las pronuncia, y empieza sus textos, en el idioma elegido abajo.</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="63"/>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location filename="../copystartdialog.cpp" line="65"/>
        <source>&amp;Make the Copy</source>
        <translation>&amp;Hacer la copia</translation>
    </message>
    <message numerus="yes">
        <location filename="../copystartdialog.cpp" line="82"/>
        <source>Its &amp;words to start with: %n picture(s), which you may change</source>
        <translation>
            <numerusform>Sus &amp;palabras para empezar: %n imagen, que puede cambiar</numerusform>
            <numerusform>Sus &amp;palabras para empezar: %n imágenes, que puede cambiar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>manager::CropDialog</name>
    <message>
        <location filename="../cropdialog.cpp" line="122"/>
        <source>Crop to the Frame</source>
        <translation>Recortar al marco</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="125"/>
        <source>Move the frame over the part of the photo to keep; the rest is cut off.</source>
        <translation>Mueva el marco sobre la parte de la foto que quiere conservar; el resto se corta.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="126"/>
        <source>Move the frame over the part of %1 to keep; the rest is cut off, and the original goes to the trash.</source>
        <translation>Mueva el marco sobre la parte de %1 que quiere conservar; el resto se corta y el original va a la papelera.</translation>
    </message>
    <message>
        <location filename="../cropdialog.cpp" line="133"/>
        <source>C&amp;rop</source>
        <translation>&amp;Recortar</translation>
    </message>
</context>
<context>
    <name>manager::CropFrameView</name>
    <message>
        <location filename="../cropdialog.cpp" line="28"/>
        <source>The part of the photo kept</source>
        <translation>La parte de la foto conservada</translation>
    </message>
</context>
<context>
    <name>manager::ManagerWindow</name>
    <message>
        <location filename="../managerwindow.cpp" line="115"/>
        <source>Make My Own Copy</source>
        <translation>Hacer mi propia copia</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="117"/>
        <location filename="../managerwindow.cpp" line="681"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="122"/>
        <source>Tessellino pictures</source>
        <translation>Imágenes de Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="142"/>
        <source>Pictures of the game</source>
        <translation>Imágenes del juego</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="185"/>
        <source>No words yet</source>
        <translation>Todavía no hay palabras</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="289"/>
        <source>&amp;Pictures</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="273"/>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="279"/>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="299"/>
        <source>&amp;New Word…</source>
        <translation>&amp;Nueva palabra…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="300"/>
        <source>Type a word and find its picture</source>
        <translation>Escriba una palabra y busque su imagen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="301"/>
        <source>&amp;Add Pictures…</source>
        <translation>&amp;Añadir imágenes…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="303"/>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Pegar imagen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="305"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Renombrar…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="308"/>
        <source>&amp;Shrink</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="309"/>
        <source>&amp;Fit to the Frame</source>
        <translation>Ajustar al &amp;marco</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="311"/>
        <source>&amp;Crop to the Frame…</source>
        <translation>Re&amp;cortar al marco…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="313"/>
        <source>Keep the part of a photo that the game&apos;s frame holds, chosen by you; the original goes to the trash.</source>
        <translation>Conservar la parte de una foto que cabe en el marco del juego, elegida por usted; el original va a la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="317"/>
        <location filename="../managerwindow.cpp" line="664"/>
        <source>Move to &amp;Trash</source>
        <translation>Mo&amp;ver a la papelera</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="319"/>
        <source>Record the &amp;Word…</source>
        <translation>Grabar &amp;la palabra…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="322"/>
        <source>Re&amp;load</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="326"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="330"/>
        <source>Replace a picture larger than %1 pixels by a smaller copy; the original goes to the trash.</source>
        <translation>Reemplazar una imagen de más de %1 píxeles por una copia más pequeña; el original va a la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="333"/>
        <source>Give a picture the shape of the game&apos;s frame, with white margins, so that the game does not squash it; the original goes to the trash.</source>
        <translation>Dar a una imagen la forma del marco del juego, con márgenes blancos, para que el juego no la aplaste; el original va a la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="339"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="340"/>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="343"/>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="362"/>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="363"/>
        <source>&amp;Game Settings…</source>
        <translation>Ajustes del &amp;juego…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="367"/>
        <source>C&amp;lassroom</source>
        <translation>&amp;Aula</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="368"/>
        <source>&amp;Class…</source>
        <translation>&amp;Clase…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="373"/>
        <source>&amp;Progress…</source>
        <translation>&amp;Progreso…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="378"/>
        <source>&amp;Sending of Results…</source>
        <translation>&amp;Envío de resultados…</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="387"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="394"/>
        <source>&amp;Guide for Teachers</source>
        <translation>&amp;Guía para docentes</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="397"/>
        <source>&amp;Play the Game</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="398"/>
        <source>&amp;Open the Folder</source>
        <translation>&amp;Abrir la carpeta</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="400"/>
        <source>&amp;About Tessellino</source>
        <translation>Acerca &amp;de Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="401"/>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="436"/>
        <source>Add pictures: each one becomes a word of the game.</source>
        <translation>Añada imágenes: cada una se convierte en una palabra del juego.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="437"/>
        <source>This folder holds no pictures, and it cannot be changed.</source>
        <translation>Esta carpeta no contiene imágenes y no se puede cambiar.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="449"/>
        <source>Settings saved; the game takes them at its next start.</source>
        <translation>Ajustes guardados; el juego los tomará en su próximo inicio.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="459"/>
        <source>Guide for Teachers</source>
        <translation>Guía para docentes</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="479"/>
        <source>About Tessellino</source>
        <translation>Acerca de Tessellino</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="482"/>
        <source>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;A word game for young children: syllables to pictures. This window keeps its pictures.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;The sample pictures are drawn from Noto Color Emoji (Google), under the SIL Open Font License 1.1, and the pictures found by their word from Noto Emoji&apos;s artwork (Google), under the Apache License 2.0; the board&apos;s letters are Liberation Mono, under the SIL Open Font License 1.1.&lt;/p&gt;&lt;p&gt;Made with Qt %2, libjpeg-turbo and espeak-ng.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessellino %1&lt;/h3&gt;&lt;p&gt;Un juego de palabras para niños pequeños: de las sílabas a las imágenes. Esta ventana guarda sus imágenes.&lt;/p&gt;&lt;p&gt;Software libre bajo la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Las imágenes de ejemplo proceden de Noto Color Emoji (Google), bajo la licencia SIL Open Font 1.1, y las imágenes encontradas por su palabra de los dibujos de Noto Emoji (Google), bajo la licencia Apache 2.0; las letras del tablero son Liberation Mono, bajo la licencia SIL Open Font 1.1.&lt;/p&gt;&lt;p&gt;Hecho con Qt %2, libjpeg-turbo y espeak-ng.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="499"/>
        <source>The game could not be started.</source>
        <translation>No se pudo iniciar el juego.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="507"/>
        <source>No program is set to open folders. The pictures are in %1.</source>
        <translation>No hay ningún programa configurado para abrir carpetas. Las imágenes están en %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="551"/>
        <source>These are your own pictures, in %1. The game in the menu uses them.</source>
        <translation>Estas son sus propias imágenes, en %1. El juego del menú las usa.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="554"/>
        <source>The pictures in %1 cannot be changed: you may not write in this folder.</source>
        <translation>Las imágenes de %1 no se pueden cambiar: no tiene permiso para escribir en esta carpeta.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="556"/>
        <source>The pictures in %1 cannot be changed. Make your own copy of them to add, rename and remove pictures; the game in the menu will then use your copy.</source>
        <translation>Las imágenes de %1 no se pueden cambiar. Haga su propia copia para añadir, renombrar y quitar imágenes; el juego del menú usará entonces su copia.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="560"/>
        <source>Pictures of the game in %1.</source>
        <translation>Imágenes del juego en %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="663"/>
        <source>Move %n Pictures to &amp;Trash</source>
        <translation>
            <numerusform>Mo&amp;ver %n imagen a la papelera</numerusform>
            <numerusform>Mo&amp;ver %n imágenes a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="665"/>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="680"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="683"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="742"/>
        <source>Cannot undo: %1</source>
        <translation>No se puede deshacer: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="748"/>
        <source>Undone: %1.</source>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="763"/>
        <source>Cannot redo: %1</source>
        <translation>No se puede rehacer: %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="767"/>
        <source>Redone: %1.</source>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="794"/>
        <source>Add Pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="795"/>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="809"/>
        <source>The clipboard holds no picture.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="895"/>
        <source>Add a Picture</source>
        <translation>Añadir una imagen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="919"/>
        <source>Added %1.</source>
        <translation>%1 añadido.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="930"/>
        <source>Replaced the picture of %1; the old one is in the trash.</source>
        <translation>Se reemplazó la imagen de %1; la antigua está en la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="957"/>
        <source>Record the word of %1</source>
        <translation>Grabar la palabra de %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="959"/>
        <source>Remove the recorded word of %1</source>
        <translation>Quitar la palabra grabada de %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="962"/>
        <source>The recorded word of %1 is saved.</source>
        <translation>La palabra grabada de %1 está guardada.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="963"/>
        <source>The recorded word of %1 is in the trash.</source>
        <translation>La palabra grabada de %1 está en la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="984"/>
        <source>Rename a Picture</source>
        <translation>Renombrar una imagen</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1002"/>
        <source>Renamed %1 to %2.</source>
        <translation>%1 renombrado como %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Fit %1 to the frame</source>
        <translation>Ajustar %1 al marco</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1015"/>
        <source>Shrink %1</source>
        <translation>Reducir %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1017"/>
        <source>Fitted %1 to the frame; the original is in the trash.</source>
        <translation>%1 ajustado al marco; el original está en la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1018"/>
        <source>Shrunk %1; the original is in the trash.</source>
        <translation>%1 reducido; el original está en la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1039"/>
        <source>Crop %1 to the frame</source>
        <translation>Recortar %1 al marco</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1042"/>
        <source>Cropped %1 to the frame; the original is in the trash.</source>
        <translation>%1 recortado al marco; el original está en la papelera.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1130"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1163"/>
        <source>Moved %1 to the trash.</source>
        <translation>%1 movido a la papelera.</translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1171"/>
        <source>Move %n pictures to the trash</source>
        <translation>
            <numerusform>Mover %n imagen a la papelera</numerusform>
            <numerusform>Mover %n imágenes a la papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../managerwindow.cpp" line="1172"/>
        <source>Moved %n pictures to the trash.</source>
        <translation>
            <numerusform>%n imagen movida a la papelera.</numerusform>
            <numerusform>%n imágenes movidas a la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1184"/>
        <source>&amp;Use the Voice of the Words</source>
        <translation>&amp;Usar la voz de las palabras</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1185"/>
        <source>&amp;Keep This Voice</source>
        <translation>&amp;Mantener esta voz</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1220"/>
        <source>The words of this folder are %1, but the game speaks them with the %2 voice.</source>
        <translation>Las palabras de esta carpeta están en %1, pero el juego las pronuncia con la voz en %2.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1223"/>
        <source>&amp;Use the %1 Voice</source>
        <translation>&amp;Usar la voz en %1</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1237"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1242"/>
        <source>The game speaks with the %1 voice from its next start.</source>
        <translation>El juego hablará con la voz en %1 desde su próximo inicio.</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1260"/>
        <source>%1 cannot be used: %2</source>
        <translation>No se puede usar %1: %2</translation>
    </message>
    <message>
        <location filename="../managerwindow.cpp" line="1083"/>
        <source>Your own copy is in %1; the game in the menu now uses it.</source>
        <translation>Su propia copia está en %1; el juego del menú la usa ahora.</translation>
    </message>
</context>
<context>
    <name>manager::PictureSearchDialog</name>
    <message>
        <location filename="../picturesearchdialog.cpp" line="73"/>
        <source>Find a Picture</source>
        <translation>Buscar una imagen</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="74"/>
        <source>gatto</source>
        <translation>gato</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="87"/>
        <source>&amp;Use This Picture</source>
        <translation>&amp;Usar esta imagen</translation>
    </message>
    <message>
        <location filename="../picturesearchdialog.cpp" line="134"/>
        <source>No picture is named &quot;%1&quot;. Try another word, or add a photo.</source>
        <translation>Ninguna imagen se llama «%1». Pruebe otra palabra o añada una foto.</translation>
    </message>
</context>
<context>
    <name>manager::PictureTableModel</name>
    <message>
        <location filename="../picturetablemodel.cpp" line="290"/>
        <source>The folder holds no pictures yet.</source>
        <translation>La carpeta todavía no contiene imágenes.</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="293"/>
        <source>Checking %1 of %2…</source>
        <translation>Comprobando %1 de %2…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="332"/>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="334"/>
        <source>No problems</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="336"/>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="352"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="358"/>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="439"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="441"/>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="443"/>
        <source>Tile</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="445"/>
        <source>Solved word</source>
        <translation>Palabra resuelta</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="447"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="449"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../picturetablemodel.cpp" line="451"/>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
</context>
<context>
    <name>manager::ProgressPage</name>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Finished</source>
        <translation>Terminadas</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Words found</source>
        <translation>Palabras encontradas</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="80"/>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Missed</source>
        <translation>Falladas</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Wrong tiles</source>
        <translation>Fichas equivocadas</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="81"/>
        <source>Seconds to find</source>
        <translation>Segundos hasta encontrarla</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="82"/>
        <source>Children who find it hard (missed, wrong tiles)</source>
        <translation>Niños a los que les cuesta (falladas, fichas equivocadas)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="95"/>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="97"/>
        <source>School %1</source>
        <translation>Escuela %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="98"/>
        <source>Every school on the server</source>
        <translation>Todas las escuelas del servidor</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="100"/>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="114"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="131"/>
        <source>The chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="150"/>
        <source>&amp;Children</source>
        <translation>&amp;Niños</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="151"/>
        <source>&amp;Words</source>
        <translation>&amp;Palabras</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="153"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="154"/>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="155"/>
        <source>The child&apos;s words</source>
        <translation>Las palabras del niño</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="156"/>
        <source>Words children find hard</source>
        <translation>Palabras que les cuestan a los niños</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="157"/>
        <source>The child&apos;s games day by day</source>
        <translation>Las partidas del niño día a día</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="163"/>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Exportar a CSV…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="167"/>
        <source>Export the Results</source>
        <translation>Exportar los resultados</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="168"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="185"/>
        <source>&amp;Results of:</source>
        <translation>&amp;Resultados de:</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="210"/>
        <source>The game shows no children&apos;s signs and records no results of them: %1</source>
        <translation>El juego no muestra los símbolos de los niños ni registra sus resultados: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="256"/>
        <source>coming back: %1</source>
        <translation>vuelven: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="258"/>
        <source>resting: %1</source>
        <translation>descansan: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="260"/>
        <source>On: %1 coming back, %2 resting</source>
        <translation>Activada: vuelven %1, descansan %2</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="261"/>
        <source>every word alike so far</source>
        <translation>por ahora todas las palabras por igual</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="268"/>
        <location filename="../progresspage.cpp" line="436"/>
        <location filename="../progresspage.cpp" line="527"/>
        <source>(no child chosen)</source>
        <translation>(ningún niño elegido)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="287"/>
        <source>The results of every school this login may read, on the server %1.</source>
        <translation>Los resultados de cada escuela que este acceso puede leer, en el servidor %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="290"/>
        <source>The school&apos;s results, on the server %1.</source>
        <translation>Los resultados de la escuela, en el servidor %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="294"/>
        <source>The server could not be used, so these are this computer&apos;s results only: %1</source>
        <translation>No se pudo usar el servidor, así que estos son solo los resultados de este ordenador: %1</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="310"/>
        <source>A damaged results database was set aside as %1: the results in it are not shown here.</source>
        <translation>Una base de resultados dañada se apartó como %1: sus resultados no se muestran aquí.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="314"/>
        <source>This computer&apos;s results.</source>
        <translation>Los resultados de este ordenador.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="317"/>
        <source>Games waiting to be sent to the server: %1.</source>
        <translation>Partidas que esperan ser enviadas al servidor: %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="370"/>
        <source>Reading the results…</source>
        <translation>Leyendo los resultados…</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="425"/>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="441"/>
        <source>; and %1 more</source>
        <translation>; y %1 más</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="458"/>
        <source>Practice of %1: %2</source>
        <translation>Práctica de %1: %2</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="505"/>
        <source>%1, day by day</source>
        <translation>%1, día a día</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="508"/>
        <source>Days played</source>
        <translation>Días jugados</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="509"/>
        <source>Weeks played (from Monday)</source>
        <translation>Semanas jugadas (desde el lunes)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="510"/>
        <source>Months played</source>
        <translation>Meses jugados</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="511"/>
        <source>Words found (solid, ●)</source>
        <translation>Palabras encontradas (continua, ●)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="512"/>
        <source>Games (dashed, ■)</source>
        <translation>Partidas (discontinua, ■)</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="530"/>
        <source>The results were exported to %1.</source>
        <translation>Los resultados se exportaron a %1.</translation>
    </message>
    <message>
        <location filename="../progresspage.cpp" line="533"/>
        <source>The results could not be written to %1: %2</source>
        <translation>No se pudieron escribir los resultados en %1: %2</translation>
    </message>
</context>
<context>
    <name>manager::RecordDialog</name>
    <message>
        <location filename="../recorddialog.cpp" line="27"/>
        <source>&amp;Record</source>
        <translation>G&amp;rabar</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>&amp;Play</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="28"/>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="29"/>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="31"/>
        <source>Record the Word</source>
        <translation>Grabar la palabra</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="33"/>
        <source>Say &lt;b&gt;%1&lt;/b&gt; after pressing Record, then press Stop. At most %2 seconds; the silence before and after is cut off.</source>
        <translation>Diga &lt;b&gt;%1&lt;/b&gt; después de pulsar Grabar y luego pulse Detener. Como máximo %2 segundos; el silencio de antes y de después se corta.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="43"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="73"/>
        <source>Recording…</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="86"/>
        <source>Only silence was recorded. Speak closer to the microphone and try again.</source>
        <translation>Solo se grabó silencio. Hable más cerca del micrófono y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="87"/>
        <source>Recorded %1 seconds.</source>
        <translation>%1 segundos grabados.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="147"/>
        <source>The recording goes to the trash when you save.</source>
        <translation>La grabación va a la papelera cuando guarde.</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="164"/>
        <source>The recording of %1 is not finished. Throw it away?</source>
        <translation>La grabación de %1 no ha terminado. ¿Desecharla?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="166"/>
        <source>The recording of %1 is not removed yet. Remove it?</source>
        <translation>La grabación de %1 todavía no se ha quitado. ¿Quitarla?</translation>
    </message>
    <message>
        <location filename="../recorddialog.cpp" line="167"/>
        <source>The recording of %1 is not saved. Save it?</source>
        <translation>La grabación de %1 no está guardada. ¿Guardarla?</translation>
    </message>
</context>
<context>
    <name>manager::SendingStatusDialog</name>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="36"/>
        <source>the server refused the login</source>
        <translation>el servidor rechazó el acceso</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="37"/>
        <source>this computer may not write results</source>
        <translation>este ordenador no puede escribir resultados</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="38"/>
        <source>the server&apos;s certificate cannot be checked</source>
        <translation>no se puede comprobar el certificado del servidor</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="39"/>
        <source>the server&apos;s results are of a newer version</source>
        <translation>los resultados del servidor son de una versión más reciente</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="40"/>
        <source>the server was too busy to answer in time</source>
        <translation>el servidor estaba demasiado ocupado para responder a tiempo</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="41"/>
        <source>the server cannot be reached</source>
        <translation>no se puede alcanzar el servidor</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="42"/>
        <source>the server holds Tessellino&apos;s results twice; IT must keep one</source>
        <translation>el servidor contiene dos veces los resultados de Tessellino; el servicio informático debe conservar uno</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="44"/>
        <source>the server refused the results</source>
        <translation>el servidor rechazó los resultados</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="45"/>
        <source>the server&apos;s address cannot be read</source>
        <translation>no se puede leer la dirección del servidor</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="46"/>
        <source>this computer&apos;s results cannot be read</source>
        <translation>no se pueden leer los resultados de este ordenador</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="62"/>
        <source>Sending of Results</source>
        <translation>Envío de resultados</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last game sent</source>
        <translation>Última partida enviada</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Games waiting</source>
        <translation>Partidas en espera</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="66"/>
        <source>Last heard of</source>
        <translation>Último contacto</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="67"/>
        <source>Computers of the school</source>
        <translation>Ordenadores de la escuela</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="75"/>
        <source>&amp;Send Now</source>
        <translation>&amp;Enviar ahora</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="76"/>
        <source>Sends this computer&apos;s waiting games, and again those the server lacks (after it was restored from a backup).</source>
        <translation>Envía las partidas en espera de este ordenador, y de nuevo las que le faltan al servidor (tras restaurarlo desde una copia de seguridad).</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="78"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="88"/>
        <location filename="../sendingstatusdialog.cpp" line="146"/>
        <source>Every computer of the school, as it last told the server:</source>
        <translation>Cada ordenador de la escuela, tal como se lo dijo al servidor la última vez:</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="102"/>
        <source>Reading the server…</source>
        <translation>Leyendo el servidor…</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="126"/>
        <source>No results server is named in the game&apos;s settings: each computer keeps its own results.</source>
        <translation>No hay ningún servidor de resultados en los ajustes del juego: cada ordenador guarda sus propios resultados.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="129"/>
        <source>The school&apos;s results server: %1.</source>
        <translation>El servidor de resultados de la escuela: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="131"/>
        <source>Games waiting on this computer: %1.</source>
        <translation>Partidas en espera en este ordenador: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="133"/>
        <source>Games the server had lost, sent again: %1.</source>
        <translation>Partidas que el servidor había perdido, enviadas de nuevo: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="136"/>
        <source>This computer cannot send its results: %1.</source>
        <translation>Este ordenador no puede enviar sus resultados: %1.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="138"/>
        <source>This computer reaches the server.</source>
        <translation>Este ordenador alcanza el servidor.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="147"/>
        <source>The other computers&apos; reports cannot be read while this computer cannot reach the server.</source>
        <translation>Los informes de los demás ordenadores no se pueden leer mientras este ordenador no llegue al servidor.</translation>
    </message>
    <message>
        <location filename="../sendingstatusdialog.cpp" line="154"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>manager::SettingsDialog</name>
    <message>
        <location filename="../settingsdialog.cpp" line="59"/>
        <source>Say the words aloud</source>
        <translation>Decir las palabras en voz alta</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="60"/>
        <source>&amp;Try</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="61"/>
        <source>Tiles glide back and a finished game is celebrated</source>
        <translation>Las fichas vuelven deslizándose y se celebra la partida terminada</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="62"/>
        <source>Ten different words in every game (where there are ten)</source>
        <translation>Diez palabras distintas en cada partida (donde haya diez)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="65"/>
        <source>Settings of the Game</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="68"/>
        <source> words a minute</source>
        <translation> palabras por minuto</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="92"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="98"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="101"/>
        <source>&amp;Language of the voice:</source>
        <translation>&amp;Idioma de la voz:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="102"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="106"/>
        <source>The game starts &amp;in:</source>
        <translation>El juego empieza &amp;en:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="111"/>
        <source>A wrong tile shakes and a soft sound plays &amp;before it goes back</source>
        <translation>Una ficha equivocada tie&amp;mbla y suena un sonido suave antes de regresar</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="121"/>
        <source>Empty: each computer keeps its own results. The password goes in ~/.pgpass, never here.</source>
        <translation>Vacío: cada ordenador guarda sus propios resultados. La contraseña va en ~/.pgpass, nunca aquí.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="125"/>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="126"/>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="78"/>
        <source>Italian, the game&apos;s own words on its buttons</source>
        <translation>Italiano, las palabras propias del juego en sus botones</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="108"/>
        <source>&amp;Accented letters in capitals too (ÉLÉPHANT, KÄSE, ÁRBOL)</source>
        <translation>Letras acentuadas en mayúsculas &amp;también (ÉLÉPHANT, KÄSE, ÁRBOL)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="109"/>
        <source>Off: capitals change a to z only, so a tile reads éLéPHANT.</source>
        <translation>Desactivado: las mayúsculas cambian solo de la a a la z, y una ficha se lee áRBOL.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="112"/>
        <source>Nothing is counted: it only tells the child that the tile does not fit. Without the gliding tiles, only the sound.</source>
        <translation>No se cuenta nada: solo le dice al niño que la ficha no va ahí. Sin las fichas que se deslizan, solo el sonido.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="114"/>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="128"/>
        <source>Classroom l&amp;ock: full screen, the exit door quits only when held for two seconds</source>
        <translation>&amp;Bloqueo de aula: pantalla completa, la puerta de salida solo sale si se mantiene dos segundos</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="129"/>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="131"/>
        <source>Results se&amp;rver:</source>
        <translation>&amp;Servidor de resultados:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="132"/>
        <source>&amp;Keep results for:</source>
        <translation>&amp;Guardar resultados durante:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="135"/>
        <source>A computer for children alone should run the kiosk compositor:
cage -- tessellino --folder /srv/tessellino</source>
        <translation>Un ordenador solo para niños debería usar el compositor de quiosco:
cage -- tessellino --folder /srv/tessellino</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="139"/>
        <source>On a normal desktop the lock holds the keyboard while the game is in front, but the desktop may still show other windows.</source>
        <translation>En un escritorio normal el bloqueo retiene el teclado mientras el juego está delante, pero el escritorio aún puede mostrar otras ventanas.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="146"/>
        <source>Words a child &amp;missed come back more often, words found fast rest</source>
        <translation>Las palabras &amp;falladas por un niño vuelven más a menudo, las encontradas rápido descansan</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="147"/>
        <source>Each child&apos;s own results set how likely each word is: words never dealt, missed or found slowly come more often; a word found fast three games running rests for three games. Only with a class list.</source>
        <translation>Los resultados de cada niño deciden cuánto sale cada palabra: las palabras nunca repartidas, falladas o encontradas despacio salen más; una palabra encontrada rápido tres partidas seguidas descansa tres partidas. Solo con una lista de clase.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="153"/>
        <source>Any number</source>
        <translation>Cualquier número</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="154"/>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllables at most</source>
        <translation> sílabas como máximo</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="160"/>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="163"/>
        <source>&amp;Words of:</source>
        <translation>Pa&amp;labras de:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="185"/>
        <source>The game takes these settings at its next start.</source>
        <translation>El juego toma estos ajustes en su próximo inicio.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="219"/>
        <source>One-switch pla&amp;y</source>
        <translation>Juego con un solo pulsad&amp;or</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="220"/>
        <source>The focus steps on by itself; any key or click takes a tile and drops it.</source>
        <translation>La selección avanza sola; cualquier tecla o clic toma una ficha y la suelta.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="227"/>
        <source> s on each step</source>
        <translation> s por paso</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="228"/>
        <source>&amp;High contrast: black, white and yellow with thick frames</source>
        <translation>Alto co&amp;ntraste: negro, blanco y amarillo con marcos gruesos</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="230"/>
        <source>A font made for early rea&amp;ders (Andika)</source>
        <translation>Una letra para los que empiezan a leer (An&amp;dika)</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="232"/>
        <source>Access</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="237"/>
        <source>Step &amp;pace:</source>
        <translation>&amp;Ritmo de los pasos:</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="257"/>
        <source>No word of the folder has so few syllables: the game deals from every word.</source>
        <translation>Ninguna palabra de la carpeta tiene tan pocas sílabas: el juego reparte de todas las palabras.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="260"/>
        <source>Only %1 words of the folder have at most %2 syllables: the game deals them, some twice in a game.</source>
        <translation>Solo %1 palabras de la carpeta tienen como máximo %2 sílabas: el juego las reparte, algunas dos veces en una partida.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="264"/>
        <source> syllable</source>
        <translation> sílaba</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="281"/>
        <location filename="../settingsdialog.cpp" line="395"/>
        <source>%1 is a link to another file, so the settings are not saved through it. Put a file of its own in its place.</source>
        <translation>%1 es un enlace a otro archivo, así que los ajustes no se guardan a través de él. Ponga un archivo propio en su lugar.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="288"/>
        <location filename="../settingsdialog.cpp" line="400"/>
        <source>%1 is no settings file the game reads, so the settings cannot be saved here.</source>
        <translation>%1 no es un archivo de ajustes que el juego lea, así que los ajustes no se pueden guardar aquí.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="291"/>
        <source>The settings cannot be changed: you may not write in this folder.</source>
        <translation>Los ajustes no se pueden cambiar: no tiene permiso para escribir en esta carpeta.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="294"/>
        <source>The settings cannot be changed: %1 cannot be written.</source>
        <translation>Los ajustes no se pueden cambiar: no se puede escribir %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="349"/>
        <source>Not understood, so the game uses the default shown: %1.</source>
        <translation>No se entendió, así que el juego usa el valor predeterminado que se muestra: %1.</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="404"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../settingsdialog.cpp" line="428"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>No se puede usar el sonido del programa: %1.</translation>
    </message>
</context>
<context>
    <name>manager::WordDialog</name>
    <message>
        <location filename="../worddialog.cpp" line="103"/>
        <source>&amp;Find a Picture…</source>
        <translation>&amp;Buscar una imagen…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="104"/>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word…</source>
        <translation>Grabar &amp;la palabra…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="105"/>
        <source>Cr&amp;op to the Frame…</source>
        <translation>Recor&amp;tar al marco…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="109"/>
        <source>&amp;Replace Its Picture</source>
        <translation>&amp;Reemplazar su imagen</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="110"/>
        <source>&amp;Change the Word</source>
        <translation>Ca&amp;mbiar la palabra</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="111"/>
        <source>Its recorded word too</source>
        <translation>También su palabra grabada</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="112"/>
        <source>&amp;Keep One Tile</source>
        <translation>&amp;Dejar una sola ficha</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="120"/>
        <source>As the game shows it</source>
        <translation>Como lo muestra el juego</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="121"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="124"/>
        <source>Pictures whose names match the word</source>
        <translation>Imágenes cuyo nombre coincide con la palabra</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="138"/>
        <source>The language of the suggested syllables</source>
        <translation>El idioma de las sílabas sugeridas</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="164"/>
        <source>Word, in &amp;syllables:</source>
        <translation>Palabra, en &amp;sílabas:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="169"/>
        <source>Type the syllables with hyphens or spaces between them.</source>
        <translation>Escriba las sílabas con guiones o espacios entre ellas.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="170"/>
        <source>Tile:</source>
        <translation>Ficha:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="171"/>
        <source>Solved word:</source>
        <translation>Palabra resuelta:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="172"/>
        <source>Hint:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="173"/>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="210"/>
        <source>Keep the part of the photo that the game&apos;s frame holds, chosen by you</source>
        <translation>Conservar la parte de la foto que cabe en el marco del juego, elegida por usted</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="281"/>
        <source>Type the word, its syllables separated by hyphens: %1.</source>
        <translation>Escriba la palabra con sus sílabas separadas por guiones: %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="283"/>
        <source>A syllable is empty: there is a hyphen too many.</source>
        <translation>Una sílaba está vacía: sobra un guion.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="285"/>
        <source>A word cannot hold %1: the file name uses them.</source>
        <translation>Una palabra no puede contener %1: el nombre del archivo los usa.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="287"/>
        <source>The game cannot show %1. Use the letters of Western European languages.</source>
        <translation>El juego no puede mostrar %1. Use las letras de las lenguas de Europa occidental.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="290"/>
        <source>At most nine syllables: this word has %1.</source>
        <translation>Como máximo nueve sílabas: esta palabra tiene %1.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="292"/>
        <source>The word is too long for a file name.</source>
        <translation>La palabra es demasiado larga para un nombre de archivo.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="294"/>
        <source>At most %1 letters, as many as the board shows: this word has %2.</source>
        <translation>Como máximo %1 letras, tantas como muestra el tablero: esta palabra tiene %2.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="314"/>
        <source>No picture yet:
find one by its word</source>
        <translation>Todavía no hay imagen:
busque una por su palabra</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="347"/>
        <source>Suggested: %1</source>
        <translation>Sugerido: %1</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="348"/>
        <source>Use It (Tab)</source>
        <translation>Usarlo (Tab)</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="359"/>
        <source>%1 is already there.</source>
        <translation>%1 ya está.</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="404"/>
        <source>Record the &amp;Word Again…</source>
        <translation>Volver a grabar &amp;la palabra…</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="436"/>
        <source>%1 as one tile: nothing to put in order. Use %2?</source>
        <translation>%1 en una sola ficha: nada que ordenar. ¿Usar %2?</translation>
    </message>
    <message>
        <location filename="../worddialog.cpp" line="439"/>
        <source>&amp;Use %1</source>
        <translation>&amp;Usar %1</translation>
    </message>
</context>
<context>
    <name>manager::WordRecorder</name>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="111"/>
        <source>The program&apos;s sound cannot be used: %1.</source>
        <translation>No se puede usar el sonido del programa: %1.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="112"/>
        <source>There is no microphone to record from.</source>
        <translation>No hay ningún micrófono con el que grabar.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="130"/>
        <source>The microphone cannot be opened.</source>
        <translation>No se puede abrir el micrófono.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="181"/>
        <source>The microphone went away (the sound server stopped); nothing was recorded.</source>
        <translation>El micrófono desapareció (el servidor de sonido se detuvo); no se grabó nada.</translation>
    </message>
    <message>
        <location filename="../../pictures/wordrecorder.cpp" line="182"/>
        <source>The microphone went away (the sound server stopped); what was recorded before is kept.</source>
        <translation>El micrófono desapareció (el servidor de sonido se detuvo); lo grabado antes se conserva.</translation>
    </message>
</context>
</TS>
