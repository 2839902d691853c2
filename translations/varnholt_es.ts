<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write to %1: %2</source>
        <translation>No se pudo escribir en %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>No se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>%1 is not open</source>
        <translation>%1 no está abierto</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is a disk (a block device); Varnholt does not write to disks</source>
        <translation>%1 es un disco (un dispositivo de bloques); Varnholt no escribe en discos</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 es un socket</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not create a file in %1: %2</source>
        <translation>No se pudo crear un archivo en %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>No se pudo reemplazar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a link to %2, whose folder %3 does not exist</source>
        <translation>%1 es un enlace a %2, cuya carpeta %3 no existe</translation>
    </message>
    <message>
        <source>Could not read the link %1</source>
        <translation>No se pudo leer el enlace %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links (a loop of links)</source>
        <translation>%1: demasiados niveles de enlaces simbólicos (un bucle de enlaces)</translation>
    </message>
</context>
<context>
    <name>CacheFile</name>
    <message>
        <source>The %1 cache is damaged (%2) and could not be set aside. The %1 starts empty.</source>
        <translation>La caché de la %1 está dañada (%2) y no se pudo apartar. La %1 se inicia vacía.</translation>
    </message>
    <message>
        <source>The %1 cache is damaged (%2). It was set aside as %3 and the %1 starts empty.</source>
        <translation>La caché de la %1 está dañada (%2). Se apartó como %3 y la %1 se inicia vacía.</translation>
    </message>
    <message>
        <source>The %1 cache could not be read (%2). The %1 starts empty, and it is not saved until the cache can be read.</source>
        <translation>No se pudo leer la caché de la %1 (%2). La %1 se inicia vacía y no se guarda hasta que se pueda leer la caché.</translation>
    </message>
    <message>
        <source>Waiting while another copy of Varnholt updates the %1 ..</source>
        <translation>Esperando mientras otra copia de Varnholt actualiza la %1 ..</translation>
    </message>
    <message>
        <source>Could not lock %1 (%2)</source>
        <translation>No se pudo bloquear %1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled while waiting for another copy of Varnholt.</source>
        <translation>Cancelado mientras se esperaba a otra copia de Varnholt.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>database</source>
        <translation>base de datos</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Todos </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>DMR ID</source>
        <translation>ID DMR</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Days LH</source>
        <translation>Días LH</translation>
    </message>
    <message>
        <source>Town/City</source>
        <translation>Localidad/Ciudad</translation>
    </message>
    <message>
        <source>County/State</source>
        <translation>Provincia/Estado</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>last-heard list</source>
        <translation>lista de últimos escuchados</translation>
    </message>
    <message>
        <source>DMR ID CSV</source>
        <translation>CSV de ID DMR</translation>
    </message>
    <message>
        <source>DMR ID CSV (state/prov)</source>
        <translation>CSV de ID DMR (estado/prov.)</translation>
    </message>
    <message>
        <source>registry users CSV</source>
        <translation>CSV de usuarios del registro</translation>
    </message>
    <message>
        <source>registry users JSON</source>
        <translation>JSON de usuarios del registro</translation>
    </message>
    <message>
        <source>firmware users list</source>
        <translation>lista de usuarios del firmware</translation>
    </message>
    <message>
        <source>repeater database</source>
        <translation>base de datos de repetidores</translation>
    </message>
    <message>
        <source>web page</source>
        <translation>página web</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>DMR ID database</source>
        <translation>base de datos de ID DMR</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Tx MHz</translation>
    </message>
    <message>
        <source>Offset MHz</source>
        <translation>Desplaz. MHz</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Rx MHz</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Trustee</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>IP site connect</source>
        <translation>IP site connect</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>No codeplug to add channels to.</source>
        <translation>No hay ningún codeplug al que añadir canales.</translation>
    </message>
    <message>
        <source>No more channel space available.</source>
        <translation>No queda espacio para más canales.</translation>
    </message>
    <message>
        <source>No more zone space available.</source>
        <translation>No queda espacio para más zonas.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 deg</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>%1 .. high sensitivity</source>
        <translation>%1 .. alta sensibilidad</translation>
    </message>
    <message>
        <source>%1 .. low sensitivity</source>
        <translation>%1 .. baja sensibilidad</translation>
    </message>
    <message>
        <source>utc %1 hour</source>
        <translation>utc %1 hora</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>%1 desconocido</translation>
    </message>
    <message>
        <source>Encode %1</source>
        <translation>Codificar %1</translation>
    </message>
    <message>
        <source>MD-380 class</source>
        <translation>clase MD-380</translation>
    </message>
    <message>
        <source>UV class</source>
        <translation>clase UV</translation>
    </message>
    <message>
        <source>You need to have the radio in normal user mode. <byte value="xd"/>

Please switch it off and on again.</source>
        <translation>La radio debe estar en modo de usuario normal. </translation>
    </message>
    <message>
        <source>You need to have the radio in firmware mode. <byte value="xd"/>

Please switch the radio off, then switch back on whilst holding in both the top user button and the PTT button. <byte value="xd"/>

The top LED should then be alternating Red/Green. </source>
        <translation>La radio debe estar en modo firmware. </translation>
    </message>
    <message>
        <source>Currently busy reading/writing with the radio. </source>
        <translation>Ocupado leyendo/escribiendo en la radio. </translation>
    </message>
    <message>
        <source>Failed to read the codeplug.</source>
        <translation>Error al leer el codeplug.</translation>
    </message>
    <message>
        <source>Could not write the codeplug </source>
        <translation>No se pudo escribir el codeplug </translation>
    </message>
    <message>
        <source>Failed to write the firmware. <byte value="xd"/>

Please reboot the radio back into firmware mode and try again. </source>
        <translation>Error al escribir el firmware. </translation>
    </message>
    <message>
        <source>Writing the firmware failed after the old firmware was erased. <byte value="xd"/>

The radio stays in firmware mode: do not unplug it or switch it off, and start Write Firmware again.</source>
        <translation>La escritura del firmware falló después de borrar el firmware antiguo. </translation>
    </message>
    <message>
        <source>Reading the codeplug was cancelled. Nothing was stored.</source>
        <translation>Se canceló la lectura del codeplug. No se guardó nada.</translation>
    </message>
    <message>
        <source>Writing the codeplug was cancelled. <byte value="xd"/>

The radio holds an incomplete codeplug: write it again.</source>
        <translation>Se canceló la escritura del codeplug. </translation>
    </message>
    <message>
        <source>Writing the codeplug was cancelled. <byte value="xd"/>

Nothing was written; the radio is unchanged.</source>
        <translation>Se canceló la escritura del codeplug. </translation>
    </message>
    <message>
        <source>Checking the written codeplug was cancelled. <byte value="xd"/>

The write was complete: the radio holds the whole codeplug.</source>
        <translation>Se canceló la comprobación del codeplug escrito. </translation>
    </message>
    <message>
        <source>Nothing was erased: the radio is unchanged.</source>
        <translation>No se borró nada: la radio no ha cambiado.</translation>
    </message>
    <message>
        <source>The radio was erased and now holds an incomplete codeplug: write it again.</source>
        <translation>La radio se borró y ahora contiene un codeplug incompleto: escríbalo de nuevo.</translation>
    </message>
    <message>
        <source>Writing the firmware was cancelled. <byte value="xd"/>

If the old firmware was already erased, the radio stays in firmware mode: write the firmware again.</source>
        <translation>Se canceló la escritura del firmware. </translation>
    </message>
    <message>
        <source>Writing firmware is known to work only on MD-380-class radios (MD-380, MD-390), so nothing was erased: the radio keeps its firmware.</source>
        <translation>Solo se sabe que la escritura de firmware funciona en radios de la clase MD-380 (MD-380, MD-390), así que no se borró nada: la radio conserva su firmware.</translation>
    </message>
    <message>
        <source>The DM-1701 is not known to keep a user database in its memory, where the other UV-class radios keep theirs, so nothing was erased or written.</source>
        <translation>No se sabe que la DM-1701 guarde una base de datos de usuarios en su memoria, donde las demás radios de la clase UV guardan la suya, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>The job with the radio was cancelled.</source>
        <translation>Se canceló la tarea con la radio.</translation>
    </message>
    <message>
        <source> cancelled </source>
        <translation> cancelado </translation>
    </message>
    <message>
        <source>This device is not the radio&apos;s bootloader, so no firmware is written to it. <byte value="xd"/>

Switch the radio off, then switch back on whilst holding in both the top user button and the PTT button. <byte value="xd"/>

The top LED should then be alternating Red/Green. </source>
        <translation>Este dispositivo no es el cargador de arranque (bootloader) de la radio, así que no se escribe firmware en él. </translation>
    </message>
    <message>
        <source>No database to write to the radio. <byte value="xd"/>

You can get one by going to the &apos;Digi Contacts&apos; tab and using the &apos;Download Database&apos; button. </source>
        <translation>No hay ninguna base de datos que escribir en la radio. </translation>
    </message>
    <message>
        <source>The radio&apos;s user database is now partly erased: the radio shows no names for many callers. To restore it, write the user database again.</source>
        <translation>La base de datos de usuarios de la radio está ahora parcialmente borrada: la radio no muestra nombres para muchos interlocutores. Para restaurarla, escriba de nuevo la base de datos de usuarios.</translation>
    </message>
    <message>
        <source>The user database is now partly erased: erase it again to finish, or write a user database.</source>
        <translation>La base de datos de usuarios está ahora parcialmente borrada: bórrela de nuevo para terminar o escriba una base de datos de usuarios.</translation>
    </message>
    <message>
        <source>Writing the user database was cancelled.</source>
        <translation>Se canceló la escritura de la base de datos de usuarios.</translation>
    </message>
    <message>
        <source>136MHz .. 174MHz </source>
        <translation>136MHz .. 174MHz </translation>
    </message>
    <message>
        <source>350MHz .. 400MHz </source>
        <translation>350MHz .. 400MHz </translation>
    </message>
    <message>
        <source>400MHz .. 480MHz </source>
        <translation>400MHz .. 480MHz </translation>
    </message>
    <message>
        <source>450MHz .. 520MHz </source>
        <translation>450MHz .. 520MHz </translation>
    </message>
    <message>
        <source>Unassigned (Default)</source>
        <translation>Sin asignar (por defecto)</translation>
    </message>
    <message>
        <source>All Alert Tones On/Off</source>
        <translation>Tonos de aviso act./desact.</translation>
    </message>
    <message>
        <source>Emergency On</source>
        <translation>Emergencia activada</translation>
    </message>
    <message>
        <source>Emergency Off</source>
        <translation>Emergencia desactivada</translation>
    </message>
    <message>
        <source>High/Low Tx Power</source>
        <translation>Potencia TX alta/baja</translation>
    </message>
    <message>
        <source>Tx Power Select</source>
        <translation>Selección de potencia TX</translation>
    </message>
    <message>
        <source>Tx Power Seleect</source>
        <translation>Selección de potencia TX</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Nuisense Delete</source>
        <translation>Eliminar canal molesto</translation>
    </message>
    <message>
        <source>One Touch Access 1</source>
        <translation>Acceso de un toque 1</translation>
    </message>
    <message>
        <source>One Touch Access 2</source>
        <translation>Acceso de un toque 2</translation>
    </message>
    <message>
        <source>One Touch Access 3</source>
        <translation>Acceso de un toque 3</translation>
    </message>
    <message>
        <source>One Touch Access 4</source>
        <translation>Acceso de un toque 4</translation>
    </message>
    <message>
        <source>One Touch Access 5</source>
        <translation>Acceso de un toque 5</translation>
    </message>
    <message>
        <source>One Touch Access 6</source>
        <translation>Acceso de un toque 6</translation>
    </message>
    <message>
        <source>Repeater/TalkAround</source>
        <translation>Repetidor/Modo directo</translation>
    </message>
    <message>
        <source>Scan On/Off</source>
        <translation>Escaneo act./desact.</translation>
    </message>
    <message>
        <source>Tight/Normal Squelch</source>
        <translation>Silenciador estricto/normal</translation>
    </message>
    <message>
        <source>Privacy On/Off</source>
        <translation>Cifrado act./desact.</translation>
    </message>
    <message>
        <source>VOX On/Off</source>
        <translation>VOX act./desact.</translation>
    </message>
    <message>
        <source>Zone Select</source>
        <translation>Selección de zona</translation>
    </message>
    <message>
        <source>Zone +</source>
        <translation>Zona +</translation>
    </message>
    <message>
        <source>Zone Toggle</source>
        <translation>Alternar zona</translation>
    </message>
    <message>
        <source>Battery Indicator</source>
        <translation>Indicador de batería</translation>
    </message>
    <message>
        <source>Manual Dial For Private</source>
        <translation>Marcación manual privada</translation>
    </message>
    <message>
        <source>Lone Work On/Off</source>
        <translation>Trabajo solitario sí/no</translation>
    </message>
    <message>
        <source>Record On/Off (firmware)</source>
        <translation>Grabar sí/no (firmware)</translation>
    </message>
    <message>
        <source>Record Playback (firmware)</source>
        <translation>Reproducir grab. (firmware)</translation>
    </message>
    <message>
        <source>Delete all recordings (firmware)</source>
        <translation>Borrar grabaciones (firmware)</translation>
    </message>
    <message>
        <source>1750Hz Tone</source>
        <translation>Tono 1750Hz</translation>
    </message>
    <message>
        <source>Switch Up/Down Screen</source>
        <translation>Cambiar pantalla arriba/abajo</translation>
    </message>
    <message>
        <source>Right Key</source>
        <translation>Tecla derecha</translation>
    </message>
    <message>
        <source>Left Key</source>
        <translation>Tecla izquierda</translation>
    </message>
    <message>
        <source>Zone -</source>
        <translation>Zona -</translation>
    </message>
    <message>
        <source>Upper Side Button</source>
        <translation>Botón lateral superior</translation>
    </message>
    <message>
        <source>Lower Side Button</source>
        <translation>Botón lateral inferior</translation>
    </message>
    <message>
        <source>P1 </source>
        <translation>P1 </translation>
    </message>
    <message>
        <source>P2 </source>
        <translation>P2 </translation>
    </message>
    <message>
        <source>P3 </source>
        <translation>P3 </translation>
    </message>
    <message>
        <source>P4 </source>
        <translation>P4 </translation>
    </message>
    <message>
        <source>Top Button </source>
        <translation>Botón superior </translation>
    </message>
    <message>
        <source>Side Button 1 </source>
        <translation>Botón lateral 1 </translation>
    </message>
    <message>
        <source>Side Button 2 </source>
        <translation>Botón lateral 2 </translation>
    </message>
    <message>
        <source>Side Button 3 </source>
        <translation>Botón lateral 3 </translation>
    </message>
    <message>
        <source>Long Press Duration </source>
        <translation>Duración de pulsación larga </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Digi Contacts</source>
        <translation>Contactos Digi</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Scan Lists</source>
        <translation>Listas de escaneo</translation>
    </message>
    <message>
        <source>Digi Rx Groups</source>
        <translation>Grupos Rx Digi</translation>
    </message>
    <message>
        <source>Digi Emergency Systems</source>
        <translation>Sistemas de emergencia Digi</translation>
    </message>
    <message>
        <source>Digi Text Msg</source>
        <translation>Msj. texto Digi</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Llamada de grupo</translation>
    </message>
    <message>
        <source>Private call</source>
        <translation>Llamada privada</translation>
    </message>
    <message>
        <source>All call</source>
        <translation>Llamada a todos</translation>
    </message>
    <message>
        <source>Displatch call</source>
        <translation>Llamada de despacho</translation>
    </message>
    <message>
        <source>PC call</source>
        <translation>Llamada PC</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>D Key</source>
        <translation>Tecla D</translation>
    </message>
    <message>
        <source>Pre Only</source>
        <translation>Solo pre</translation>
    </message>
    <message>
        <source>Post Only</source>
        <translation>Solo post</translation>
    </message>
    <message>
        <source>Pre &amp; Post</source>
        <translation>Pre &amp; post</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Inutilizar</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Un-Stun</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Sel Call</source>
        <translation>Llam. selectiva</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencioso</translation>
    </message>
    <message>
        <source>Silent with Voice</source>
        <translation>Silencioso con voz</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Alarma de emergencia</translation>
    </message>
    <message>
        <source>Emergency Alarm with Call</source>
        <translation>Alarma de emergencia con llamada</translation>
    </message>
    <message>
        <source>Emergency Alarm with Voice to Follow</source>
        <translation>Alarma de emergencia con voz posterior</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>Digital &amp; Analogue</source>
        <translation>Digital &amp; analógico</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>1 .. high sensitivity</source>
        <translation>1 .. alta sensibilidad</translation>
    </message>
    <message>
        <source>10 .. low sensitivity</source>
        <translation>10 .. baja sensibilidad</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>5 secs</source>
        <translation>5 seg</translation>
    </message>
    <message>
        <source>10 secs</source>
        <translation>10 seg</translation>
    </message>
    <message>
        <source>15 secs</source>
        <translation>15 seg</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Last Call CH</source>
        <translation>Canal últ. llamada</translation>
    </message>
    <message>
        <source>Last Call CH + Hand CH</source>
        <translation>Canal últ. llamada + canal manual</translation>
    </message>
    <message>
        <source>Designed CH</source>
        <translation>Canal designado</translation>
    </message>
    <message>
        <source>Designed CH + Hand CH</source>
        <translation>Canal designado + canal manual</translation>
    </message>
    <message>
        <source>Radio Name </source>
        <translation>Nombre de la radio </translation>
    </message>
    <message>
        <source>Radio ID </source>
        <translation>ID de radio </translation>
    </message>
    <message>
        <source>Intro Screen Line 1 </source>
        <translation>Pantalla de inicio línea 1 </translation>
    </message>
    <message>
        <source>Intro Screen Line 2 </source>
        <translation>Pantalla de inicio línea 2 </translation>
    </message>
    <message>
        <source>Intro Screen </source>
        <translation>Pantalla de inicio </translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>LEDs </source>
        <translation>LED </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Monitor Type </source>
        <translation>Tipo de monitor </translation>
    </message>
    <message>
        <source>Open Squelch</source>
        <translation>Silenciador abierto</translation>
    </message>
    <message>
        <source>All Alert Tones </source>
        <translation>Todos los tonos de aviso </translation>
    </message>
    <message>
        <source>Channel Free Indication Tone </source>
        <translation>Tono de canal libre </translation>
    </message>
    <message>
        <source>Talk Permit Tone </source>
        <translation>Tono de permiso para hablar </translation>
    </message>
    <message>
        <source>Call Alert Tone Duration </source>
        <translation>Duración del tono de aviso de llamada </translation>
    </message>
    <message>
        <source>Send Synchronizing Preamble </source>
        <translation>Enviar preámbulo de sincronización </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save Mode in Receive </source>
        <translation>Modo ahorro en recepción </translation>
    </message>
    <message>
        <source>Tx Preamble Duration </source>
        <translation>Duración del preámbulo TX </translation>
    </message>
    <message>
        <source>Group Call Hang Time </source>
        <translation>Tiempo de espera llamada de grupo </translation>
    </message>
    <message>
        <source>Private Call Hang Time </source>
        <translation>Tiempo de espera llamada privada </translation>
    </message>
    <message>
        <source>VOX Sensitivity </source>
        <translation>Sensibilidad VOX </translation>
    </message>
    <message>
        <source>Rx Low Battery Interval </source>
        <translation>Intervalo batería baja RX </translation>
    </message>
    <message>
        <source>Lone Worker Response Time </source>
        <translation>Tiempo de respuesta trabajador solitario </translation>
    </message>
    <message>
        <source>Lone Worker Reminder Time </source>
        <translation>Tiempo de recordatorio trabajador solitario </translation>
    </message>
    <message>
        <source>Scan Digital Hang Time </source>
        <translation>Tiempo de espera escaneo digital </translation>
    </message>
    <message>
        <source>Scan Analogue Hang Time </source>
        <translation>Tiempo de espera escaneo analógico </translation>
    </message>
    <message>
        <source>Backlight Time </source>
        <translation>Tiempo de retroiluminación </translation>
    </message>
    <message>
        <source>Keypad Auto Lock Time </source>
        <translation>Tiempo de autobloqueo del teclado </translation>
    </message>
    <message>
        <source>Power On Password </source>
        <translation>Contraseña de encendido </translation>
    </message>
    <message>
        <source>Radio Programming Password </source>
        <translation>Contraseña de programación en radio </translation>
    </message>
    <message>
        <source>PC Programming Password </source>
        <translation>Contraseña de programación por PC </translation>
    </message>
    <message>
        <source>Radio ID 1 </source>
        <translation>ID de radio 1 </translation>
    </message>
    <message>
        <source>Radio ID 2 </source>
        <translation>ID de radio 2 </translation>
    </message>
    <message>
        <source>Radio ID 3 </source>
        <translation>ID de radio 3 </translation>
    </message>
    <message>
        <source>Tx Mode </source>
        <translation>Modo TX </translation>
    </message>
    <message>
        <source>Channel Voice Announcement </source>
        <translation>Anuncio de voz del canal </translation>
    </message>
    <message>
        <source>Mode Select A </source>
        <translation>Selección de modo A </translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Mode Select B </source>
        <translation>Selección de modo B </translation>
    </message>
    <message>
        <source>Frequency / Channel Mode </source>
        <translation>Modo frecuencia / canal </translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Group Call Match </source>
        <translation>Coincidencia llamada de grupo </translation>
    </message>
    <message>
        <source>Private Call Match </source>
        <translation>Coincidencia llamada privada </translation>
    </message>
    <message>
        <source>Time Zone </source>
        <translation>Zona horaria </translation>
    </message>
    <message>
        <source>Channels Hang Time </source>
        <translation>Tiempo de espera de canales </translation>
    </message>
    <message>
        <source>Public Zone </source>
        <translation>Zona pública </translation>
    </message>
    <message>
        <source>Mic Level </source>
        <translation>Nivel de micrófono </translation>
    </message>
    <message>
        <source>Edit Radio ID </source>
        <translation>Editar ID de radio </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>Canal actual</translation>
    </message>
    <message>
        <source>Hang </source>
        <translation>Espera </translation>
    </message>
    <message>
        <source>Menu Hang Time </source>
        <translation>Tiempo de espera del menú </translation>
    </message>
    <message>
        <source> Contacts </source>
        <translation> Contacts </translation>
    </message>
    <message>
        <source> Scan </source>
        <translation> Scan </translation>
    </message>
    <message>
        <source> Call Log </source>
        <translation> Call Log </translation>
    </message>
    <message>
        <source> Utilities </source>
        <translation> Utilities </translation>
    </message>
    <message>
        <source>Text Message </source>
        <translation>Text Message </translation>
    </message>
    <message>
        <source>Call Alert </source>
        <translation>Call Alert </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Edit </translation>
    </message>
    <message>
        <source>Manual Dial </source>
        <translation>Manual Dial </translation>
    </message>
    <message>
        <source>Radio Check </source>
        <translation>Radio Check </translation>
    </message>
    <message>
        <source>Remote Monitor </source>
        <translation>Remote Monitor </translation>
    </message>
    <message>
        <source>Radio Enable </source>
        <translation>Radio Enable </translation>
    </message>
    <message>
        <source>Radio Disable </source>
        <translation>Radio Disable </translation>
    </message>
    <message>
        <source>Program Key </source>
        <translation>Program Key </translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Scan </translation>
    </message>
    <message>
        <source>Edit List </source>
        <translation>Edit List </translation>
    </message>
    <message>
        <source>Log Missed </source>
        <translation>Log Missed </translation>
    </message>
    <message>
        <source>Log Answered </source>
        <translation>Log Answered </translation>
    </message>
    <message>
        <source>Outgoing Radio </source>
        <translation>Outgoing Radio </translation>
    </message>
    <message>
        <source>Talk Around </source>
        <translation>Talk Around </translation>
    </message>
    <message>
        <source>Tone or Alert </source>
        <translation>Tone or Alert </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Power </translation>
    </message>
    <message>
        <source>BackLight </source>
        <translation>BackLight </translation>
    </message>
    <message>
        <source>Key PadLock </source>
        <translation>Key PadLock </translation>
    </message>
    <message>
        <source>LED Indicator </source>
        <translation>LED Indicator </translation>
    </message>
    <message>
        <source>Squelch </source>
        <translation>Squelch </translation>
    </message>
    <message>
        <source>VOX </source>
        <translation>VOX </translation>
    </message>
    <message>
        <source>Password and Lock </source>
        <translation>Password and Lock </translation>
    </message>
    <message>
        <source>Display Mode </source>
        <translation>Display Mode </translation>
    </message>
    <message>
        <source>Program Radio </source>
        <translation>Program Radio </translation>
    </message>
    <message>
        <source>GPS </source>
        <translation>GPS </translation>
    </message>
    <message>
        <source>2.5kHz </source>
        <translation>2.5kHz </translation>
    </message>
    <message>
        <source>5kHz </source>
        <translation>5kHz </translation>
    </message>
    <message>
        <source>6.25kHz </source>
        <translation>6.25kHz </translation>
    </message>
    <message>
        <source>8.33kHz </source>
        <translation>8.33kHz </translation>
    </message>
    <message>
        <source>10kHz </source>
        <translation>10kHz </translation>
    </message>
    <message>
        <source>12.5kHz </source>
        <translation>12.5kHz </translation>
    </message>
    <message>
        <source>20kHz </source>
        <translation>20kHz </translation>
    </message>
    <message>
        <source>25kHz </source>
        <translation>25kHz </translation>
    </message>
    <message>
        <source>30kHz </source>
        <translation>30kHz </translation>
    </message>
    <message>
        <source>50kHz </source>
        <translation>50kHz </translation>
    </message>
</context>
<context>
    <name>ChannelBlock</name>
    <message>
        <source>Delete the channel ? </source>
        <translation>¿Eliminar el canal? </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <source>Could not create the file ..

%1</source>
        <translation>No se pudo crear el archivo ..

%1</translation>
    </message>
    <message>
        <source>Could not write to the file ..

%1</source>
        <translation>No se pudo escribir en el archivo ..

%1</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes: the file is not a channel list.</source>
        <translation>La línea %1 tiene más de %2 bytes: el archivo no es una lista de canales.</translation>
    </message>
    <message>
        <source>The file holds no line of channel column names.</source>
        <translation>El archivo no contiene ninguna línea con los nombres de las columnas de canal.</translation>
    </message>
    <message>
        <source>Invalid header line on line %1.</source>
        <translation>Línea de cabecera no válida en la línea %1.</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>hay una comilla sin cerrar</translation>
    </message>
    <message>
        <source>%1 fields where 52 belong</source>
        <translation>%1 campos donde corresponden 52</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is not a number</source>
        <translation>el campo %1 &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <translation>%1 %2 está fuera del rango de %3 a %4</translation>
    </message>
    <message>
        <source>no free channel left</source>
        <translation>no queda ningún canal libre</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Could not open the file ..

%1</source>
        <translation>No se pudo abrir el archivo ..

%1</translation>
    </message>
    <message>
        <source>The file is too large to hold channels ..

%1</source>
        <translation>El archivo es demasiado grande para contener canales ..

%1</translation>
    </message>
    <message>
        <source>Could not read the file ..

%1</source>
        <translation>No se pudo leer el archivo ..

%1</translation>
    </message>
    <message>
        <source>Failed to export channels to .. 

%1</source>
        <translation>Error al exportar los canales a .. 

%1</translation>
    </message>
    <message>
        <source>Exported %1 channels to .. 

%2</source>
        <translation>Se exportaron %1 canales a .. 

%2</translation>
    </message>
    <message>
        <source>Failed to import channels from .. (%1 lines skipped)

%2</source>
        <translation>Error al importar canales desde .. (%1 líneas omitidas)

%2</translation>
    </message>
    <message>
        <source>Failed to import channels from .. 

%1</source>
        <translation>Error al importar canales desde .. 

%1</translation>
    </message>
    <message>
        <source>Imported %1 channels from .. 

%2

%3 replaced, %4 appended, %5 lines skipped.</source>
        <translation>Se importaron %1 canales desde .. 

%2

%3 reemplazados, %4 añadidos, %5 líneas omitidas.</translation>
    </message>
    <message>
        <source>%1 reference was cleared: it named a contact, list or emergency system not in use in this codeplug.</source>
        <translation>Se borró %1 referencia: nombraba un contacto, una lista o un sistema de emergencia que no se usa en este codeplug.</translation>
    </message>
    <message>
        <source>%1 references were cleared: they named a contact, list or emergency system not in use in this codeplug.</source>
        <translation>Se borraron %1 referencias: nombraban contactos, listas o sistemas de emergencia que no se usan en este codeplug.</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot;: %2 %3 -&gt; %4</source>
        <translation>canal &quot;%1&quot;: %2 %3 -&gt; %4</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Stored otherwise than the file gave them:</source>
        <translation>Guardados de forma distinta a como los daba el archivo:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Omitidos:</translation>
    </message>
</context>
<context>
    <name>ClipboardPayload</name>
    <message>
        <source>Error: incorrect clipboard format. </source>
        <translation>Error: formato del portapapeles incorrecto. </translation>
    </message>
    <message>
        <source>Error: no free space. </source>
        <translation>Error: no hay espacio libre. </translation>
    </message>
</context>
<context>
    <name>CodeplugCheck</name>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contacto %1</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Scan list %1</source>
        <translation>Lista de escaneo %1</translation>
    </message>
    <message>
        <source>Group list %1</source>
        <translation>Lista de grupos %1</translation>
    </message>
    <message>
        <source>Emergency system %1</source>
        <translation>Sistema de emergencia %1</translation>
    </message>
    <message>
        <source>Text message %1</source>
        <translation>Mensaje de texto %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>VFO %1</source>
        <translation>VFO %1</translation>
    </message>
    <message>
        <source>%1: member channel %2 is not in use</source>
        <translation>%1: el canal miembro %2 no está en uso</translation>
    </message>
    <message>
        <source>%1: member contact %2 is not in use</source>
        <translation>%1: el contacto miembro %2 no está en uso</translation>
    </message>
    <message>
        <source>%1: emergency system revert channel refers to channel %2, which is not in use</source>
        <translation>%1: el canal de retorno del sistema de emergencia hace referencia al canal %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: scan list priority channel 1 refers to channel %2, which is not in use</source>
        <translation>%1: el canal prioritario 1 de la lista de escaneo hace referencia al canal %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: scan list priority channel 2 refers to channel %2, which is not in use</source>
        <translation>%1: el canal prioritario 2 de la lista de escaneo hace referencia al canal %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: scan list designated transmit channel refers to channel %2, which is not in use</source>
        <translation>%1: el canal designado TX de la lista de escaneo hace referencia al canal %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: DTMF decode revert channel refers to channel %2, which is not in use</source>
        <translation>%1: el canal de retorno de decodificación DTMF hace referencia al canal %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: GPS revert channel refers to channel %2, which is not in use</source>
        <translation>%1: el canal de retorno GPS hace referencia al canal %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: channel emergency system refers to emergency system %2, which is not in use</source>
        <translation>%1: el sistema de emergencia del canal hace referencia al sistema de emergencia %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: VFO emergency system refers to emergency system %2, which is not in use</source>
        <translation>%1: el sistema de emergencia del VFO hace referencia al sistema de emergencia %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: one-touch contact refers to contact %2, which is not in use</source>
        <translation>%1: el contacto de acceso de un toque hace referencia al contacto %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: number key contact refers to contact %2, which is not in use</source>
        <translation>%1: el contacto de tecla numérica hace referencia al contacto %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: channel contact refers to contact %2, which is not in use</source>
        <translation>%1: el contacto del canal hace referencia al contacto %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: GPS destination contact refers to contact %2, which is not in use</source>
        <translation>%1: el contacto de destino GPS hace referencia al contacto %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: VFO contact refers to contact %2, which is not in use</source>
        <translation>%1: el contacto del VFO hace referencia al contacto %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: channel receive group list refers to receive group list %2, which is not in use</source>
        <translation>%1: la lista de grupos de recepción del canal hace referencia a la lista de grupos de recepción %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: VFO receive group list refers to receive group list %2, which is not in use</source>
        <translation>%1: la lista de grupos de recepción del VFO hace referencia a la lista de grupos de recepción %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: channel scan list refers to scan list %2, which is not in use</source>
        <translation>%1: la lista de escaneo del canal hace referencia a la lista de escaneo %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: VFO scan list refers to scan list %2, which is not in use</source>
        <translation>%1: la lista de escaneo del VFO hace referencia a la lista de escaneo %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: one-touch text message refers to text message %2, which is not in use</source>
        <translation>%1: el mensaje de texto de acceso de un toque hace referencia al mensaje de texto %2, que no está en uso</translation>
    </message>
    <message>
        <source>%1: digital channel without a contact or a receive group list</source>
        <translation>%1: canal digital sin contacto ni lista de grupos de recepción</translation>
    </message>
    <message>
        <source>%1: digital channel without a contact (it cannot transmit a call)</source>
        <translation>%1: canal digital sin contacto (no puede transmitir una llamada)</translation>
    </message>
    <message>
        <source>%1: transmit frequency is not a valid number</source>
        <translation>%1: la frecuencia de transmisión no es un número válido</translation>
    </message>
    <message>
        <source>%1: receive frequency is not a valid number</source>
        <translation>%1: la frecuencia de recepción no es un número válido</translation>
    </message>
    <message>
        <source>%1: transmit frequency %2 MHz is outside the radio&apos;s bands</source>
        <translation>%1: la frecuencia de transmisión %2 MHz está fuera de las bandas de la radio</translation>
    </message>
    <message>
        <source>%1: receive frequency %2 MHz is outside the radio&apos;s bands</source>
        <translation>%1: la frecuencia de recepción %2 MHz está fuera de las bandas de la radio</translation>
    </message>
    <message>
        <source>%1: zone without channels</source>
        <translation>%1: zona sin canales</translation>
    </message>
    <message>
        <source>%1: scan list without channels</source>
        <translation>%1: lista de escaneo sin canales</translation>
    </message>
    <message>
        <source>%1: receive group list without contacts</source>
        <translation>%1: lista de grupos de recepción sin contactos</translation>
    </message>
    <message>
        <source>%1: DMR ID 0 cannot be called</source>
        <translation>%1: no se puede llamar al ID DMR 0</translation>
    </message>
    <message>
        <source>%1: DMR ID 16777215 is the all-call ID, but this is not an all-call contact</source>
        <translation>%1: el ID DMR 16777215 es el ID de llamada a todos, pero este no es un contacto de llamada a todos</translation>
    </message>
    <message>
        <source>Radio DMR ID is 0</source>
        <translation>El ID DMR de la radio es 0</translation>
    </message>
    <message>
        <source>Radio DMR ID is erased (not set)</source>
        <translation>El ID DMR de la radio está borrado (sin configurar)</translation>
    </message>
    <message>
        <source>Radio DMR ID %1 is a placeholder: set your own DMR ID</source>
        <translation>El ID DMR %1 de la radio es un valor provisional: configure su propio ID DMR</translation>
    </message>
    <message>
        <source>Radio name is empty</source>
        <translation>El nombre de la radio está vacío</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>error: %1: %2</translation>
    </message>
    <message>
        <source>warning: %1: %2</source>
        <translation>aviso: %1: %2</translation>
    </message>
</context>
<context>
    <name>CodeplugDiff</name>
    <message>
        <source>%1 added</source>
        <translation>%1 añadido</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 movido de %2 a %3</translation>
    </message>
</context>
<context>
    <name>CodeplugDocument</name>
    <message>
        <source>%1: not a setting of this radio model</source>
        <translation>%1: no es un ajuste de este modelo de radio</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <translation>%1: admite %2</translation>
    </message>
    <message>
        <source>%1: holds at most %2 characters</source>
        <translation>%1: admite como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>value out of range: %1 takes 0 to %2</source>
        <translation>valor fuera de rango: %1 admite de 0 a %2</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 a %2 MHz</translation>
    </message>
    <message>
        <source>%1 to %2 or %3 to %4 MHz</source>
        <translation>%1 a %2 o %3 a %4 MHz</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>zones</source>
        <translation>zonas</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zona</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>contactos</translation>
    </message>
    <message>
        <source>contact</source>
        <translation>contacto</translation>
    </message>
    <message>
        <source>group lists</source>
        <translation>listas de grupos</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>lista de grupos</translation>
    </message>
    <message>
        <source>scan lists</source>
        <translation>listas de escaneo</translation>
    </message>
    <message>
        <source>scan list</source>
        <translation>lista de escaneo</translation>
    </message>
    <message>
        <source>emergency systems</source>
        <translation>sistemas de emergencia</translation>
    </message>
    <message>
        <source>emergency system</source>
        <translation>sistema de emergencia</translation>
    </message>
    <message>
        <source>text messages</source>
        <translation>mensajes de texto</translation>
    </message>
    <message>
        <source>text message</source>
        <translation>mensaje de texto</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 takes %3</source>
        <translation>%1 no se traslada: el %2 admite %3</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 has no such setting</source>
        <translation>%1 no se traslada: el %2 no tiene ese ajuste</translation>
    </message>
    <message>
        <source>%1: a record number is written {record: N} with N from 0 to %2</source>
        <translation>%1: un número de registro se escribe {record: N} con N de 0 a %2</translation>
    </message>
    <message>
        <source>%1 takes a name</source>
        <translation>%1 requiere un nombre</translation>
    </message>
    <message>
        <source>%1: %2 names %3 only without regard to case; write one exactly</source>
        <translation>%1: %3 solo coincide con nombres de %2 sin distinguir mayúsculas y minúsculas; escriba uno exactamente</translation>
    </message>
    <message>
        <source>%1: no %2 named %3 in the document; left out</source>
        <translation>%1: en el documento no hay %2 con el nombre %3; se omite</translation>
    </message>
    <message>
        <source>%1: no %2 named %3</source>
        <translation>%1: no hay %2 con el nombre %3</translation>
    </message>
    <message>
        <source>%1 %2 not carried: the %3 itself is not carried</source>
        <translation>%1 %2 no se traslada porque %3 tampoco se traslada</translation>
    </message>
    <message>
        <source>%1 takes a single value</source>
        <translation>%1 admite un solo valor</translation>
    </message>
    <message>
        <source>%1 not carried: outside the bands of the %2</source>
        <translation>%1 no se traslada: fuera de las bandas del %2</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the bands of the %3 (%4); kept</source>
        <translation>%1 %2 MHz está fuera de las bandas del %3 (%4); se conserva</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the bands of the %3 (%4)</source>
        <translation>%1 %2 MHz está fuera de las bandas del %3 (%4)</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 has no such field</source>
        <translation>%1 no se traslada: el %2 no tiene ese campo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field of the %2</source>
        <translation>&quot;%1&quot; no es un campo de %2</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 has no meaning for this entry&apos;s mode</source>
        <translation>%1 no tiene sentido en el modo de esta entrada</translation>
    </message>
    <message>
        <source>expected a map of entries by number</source>
        <translation>se esperaba un mapa de entradas por número</translation>
    </message>
    <message>
        <source>no entry &quot;%1&quot; (entries are %2 to %3)</source>
        <translation>no existe la entrada &quot;%1&quot; (las entradas van de %2 a %3)</translation>
    </message>
    <message>
        <source>no entry &quot;%1&quot; (entries are A or B)</source>
        <translation>no existe la entrada &quot;%1&quot; (las entradas son A o B)</translation>
    </message>
    <message>
        <source>expected a map of fields</source>
        <translation>se esperaba un mapa de campos</translation>
    </message>
    <message>
        <source>not carried: the %1 holds %2 %3</source>
        <translation>no se traslada: el %1 admite %2 %3</translation>
    </message>
    <message>
        <source>more records than the block holds: the %1 holds %2 %3</source>
        <translation>más registros de los que admite el bloque: el %1 admite %2 %3</translation>
    </message>
    <message>
        <source>not carried: %1 MHz is outside the bands of the %2</source>
        <translation>no se traslada: %1 MHz está fuera de las bandas del %2</translation>
    </message>
    <message>
        <source>takes a map of offsets and hexadecimal bytes</source>
        <translation>admite un mapa de desplazamientos y bytes hexadecimales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset nor a block with a list</source>
        <translation>&quot;%1&quot; no es un desplazamiento ni un bloque con una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset</source>
        <translation>&quot;%1&quot; no es un desplazamiento</translation>
    </message>
    <message>
        <source>a repeated entry is {bytes: HEX, stride: N, count: M}</source>
        <translation>una entrada repetida es {bytes: HEX, stride: N, count: M}</translation>
    </message>
    <message>
        <source>give an even number of hexadecimal digits</source>
        <translation>indique un número par de dígitos hexadecimales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hexadecimal</source>
        <translation>&quot;%1&quot; no es hexadecimal</translation>
    </message>
    <message>
        <source>%1 reaches outside the %2 bytes it applies to</source>
        <translation>%1 sobrepasa los %2 bytes a los que se aplica</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no list whose records could share bits</source>
        <translation>&quot;%1&quot; no tiene ninguna lista cuyos registros puedan compartir bits</translation>
    </message>
    <message>
        <source>%1 takes a list of names</source>
        <translation>%1 admite una lista de nombres</translation>
    </message>
    <message>
        <source>%1: a %2 holds at most %3 %4</source>
        <translation>%1: cada %2 admite como máximo %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 not carried: the %3 themselves are not carried</source>
        <translation>%1 %2 no se traslada porque %3 tampoco se trasladan</translation>
    </message>
    <message>
        <source>%1: the %2 holds %3; not carried: %4</source>
        <translation>%1: el %2 admite %3; no se trasladan: %4</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>se esperaba un texto</translation>
    </message>
    <message>
        <source>expected a map with at least %1</source>
        <translation>se esperaba un mapa con al menos %1</translation>
    </message>
    <message>
        <source>a %1 needs a %2</source>
        <translation>cada %1 necesita %2</translation>
    </message>
    <message>
        <source>the %1 may not be empty (an empty one ends the list)</source>
        <translation>el campo %1 no puede estar vacío (si está vacío, termina la lista)</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 has no such list</source>
        <translation>%1 no se traslada: el %2 no tiene esa lista</translation>
    </message>
    <message>
        <source>left empty: its %1 are not carried</source>
        <translation>se deja vacío: sus %1 no se trasladan</translation>
    </message>
    <message>
        <source>raw bits at %1 of %2 %3 not carried: the %4 gives them another meaning</source>
        <translation>no se trasladan los bits sin procesar en %1 de %2 %3: el %4 les da otro significado</translation>
    </message>
    <message>
        <source>expected a map</source>
        <translation>se esperaba un mapa</translation>
    </message>
    <message>
        <source>bytes no field names are not carried: they belong to the image layout of the %1</source>
        <translation>no se trasladan los bytes que ningún campo nombra: pertenecen a la disposición de la imagen del %1</translation>
    </message>
    <message>
        <source>the radio&apos;s bands and identity are not carried; the %1 template&apos;s are used</source>
        <translation>no se trasladan las bandas ni la identidad de la radio; se usan las de la plantilla del %1</translation>
    </message>
    <message>
        <source>the %1 has no %2 block; not carried</source>
        <translation>el %1 no tiene bloque %2; no se traslada</translation>
    </message>
    <message>
        <source>expected a list of %1</source>
        <translation>se esperaba una lista de %1</translation>
    </message>
    <message>
        <source>a codeplug document is a map of blocks (model, channels, zones ...)</source>
        <translation>un documento de codeplug es un mapa de bloques (model, channels, zones ...)</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a document holds version, model, %2 and raw</source>
        <translation>clave desconocida &quot;%1&quot;; un documento contiene version, model, %2 y raw</translation>
    </message>
    <message>
        <source>this program reads documents of version %1</source>
        <translation>este programa lee documentos de la versión %1</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; the models are MD380, MD390, MD-UV380, MD-UV390, MD9600, MD2017, DM1701, TP660</source>
        <translation>modelo desconocido &quot;%1&quot;; los modelos son MD380, MD390, MD-UV380, MD-UV390, MD9600, MD2017, DM1701, TP660</translation>
    </message>
    <message>
        <source>nothing to build onto</source>
        <translation>no hay nada sobre lo que construir</translation>
    </message>
    <message>
        <source>the codeplug to build onto is an %1 codeplug, not an %2</source>
        <translation>el codeplug base es un codeplug %1, no %2</translation>
    </message>
    <message>
        <source>the document is for the %1, not the %2 (convert moves a codeplug to another model)</source>
        <translation>el documento es para el %1, no para el %2 (para pasar un codeplug a otro modelo, conviértalo)</translation>
    </message>
    <message>
        <source>the document names no model: add &quot;model: MD-UV390&quot; (or the radio&apos;s model) or give one</source>
        <translation>el documento no indica ningún modelo: añada &quot;model: MD-UV390&quot; (o el modelo de la radio) o indique uno</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8 (the document is UTF-8 elsewhere)</source>
        <translation>el byte %1 no es UTF-8 (el resto del documento es UTF-8)</translation>
    </message>
</context>
<context>
    <name>CodeplugFile</name>
    <message>
        <source>This code plug has passwords set (General Tab).

MAKE SURE you know what they are !

Are you sure you want to save this code plug ?</source>
        <translation>Este codeplug tiene contraseñas configuradas (pestaña General).

¡ASEGÚRESE de que las conoce!

¿Seguro que desea guardar este codeplug?</translation>
    </message>
    <message>
        <source>Unsaved code plug. 

Discard it ? </source>
        <translation>Codeplug sin guardar. 

¿Descartarlo? </translation>
    </message>
    <message>
        <source>Could not open the code plug file ..

%1</source>
        <translation>No se pudo abrir el archivo de codeplug ..

%1</translation>
    </message>
    <message>
        <source>Could not seek code plug file ..

%1</source>
        <translation>No se pudo posicionar en el archivo de codeplug ..

%1</translation>
    </message>
    <message>
        <source>Code plug file size error ..

%1</source>
        <translation>Error de tamaño del archivo de codeplug ..

%1</translation>
    </message>
    <message>
        <source>Not enough memory ..

%1</source>
        <translation>Memoria insuficiente ..

%1</translation>
    </message>
    <message>
        <source>Could not read the file ..

%1</source>
        <translation>No se pudo leer el archivo ..

%1</translation>
    </message>
    <message>
        <source>Unknown codeplug type (%1) ..

%2

MD380, MD390, UV380, UV390, MD9600, MD2017 &amp; DM1701 only. </source>
        <translation>Tipo de codeplug desconocido (%1) ..

%2

Solo MD380, MD390, UV380, UV390, MD9600, MD2017 &amp; DM1701. </translation>
    </message>
    <message>
        <source>Invalid code plug file .. 

%1</source>
        <translation>Archivo de codeplug no válido .. 

%1</translation>
    </message>
    <message>
        <source>Failed to set codeplug .. 

%1</source>
        <translation>No se pudo asignar el codeplug .. 

%1</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; a codeplug file holds %2 or %3 bytes (%4 for raw radio memory).</source>
        <translation>El archivo contiene %1 bytes; un archivo de codeplug contiene %2 o %3 bytes (%4 para memoria de radio sin procesar).</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Read %1 of %2 bytes.</source>
        <translation>Leídos %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; a %2 codeplug holds %3 bytes.</source>
        <translation>El archivo contiene %1 bytes; un codeplug %2 contiene %3 bytes.</translation>
    </message>
    <message>
        <source>The DfuSe signature is missing.</source>
        <translation>Falta la firma DfuSe.</translation>
    </message>
    <message>
        <source>The DfuSe format version is not 1.</source>
        <translation>La versión del formato DfuSe no es 1.</translation>
    </message>
    <message>
        <source>The DFU image size is not 262437.</source>
        <translation>El tamaño de la imagen DFU no es 262437.</translation>
    </message>
    <message>
        <source>The number of DFU targets is not 1.</source>
        <translation>El número de destinos DFU no es 1.</translation>
    </message>
    <message>
        <source>Unknown radio type.</source>
        <translation>Tipo de radio desconocido.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Could not write codeplug to file
Only an MD-380-class codeplug can be saved as raw radio memory (.bin, .img).</source>
        <translation>No se pudo escribir el codeplug en el archivo
Solo un codeplug de clase MD-380 se puede guardar como memoria de radio sin procesar (.bin, .img).</translation>
    </message>
    <message>
        <source>Could not write codeplug to file</source>
        <translation>No se pudo escribir el codeplug en el archivo</translation>
    </message>
    <message>
        <source>Could not export codeplug to file</source>
        <translation>No se pudo exportar el codeplug al archivo</translation>
    </message>
</context>
<context>
    <name>ContactBlock</name>
    <message>
        <source>Delete the contact ? </source>
        <translation>¿Eliminar el contacto? </translation>
    </message>
</context>
<context>
    <name>ContactCsv</name>
    <message>
        <source>line %1: the contact&apos;s 0= to 3= lines are not all there or not valid</source>
        <translation>línea %1: las líneas 0= a 3= del contacto no están todas o no son válidas</translation>
    </message>
    <message>
        <source>line %1: no free contact left</source>
        <translation>línea %1: no queda ningún contacto libre</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>unas comillas no están cerradas</translation>
    </message>
    <message>
        <source>%1 field where at least 4 belong (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</source>
        <translation>%1 campo, cuando corresponden al menos 4 (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</translation>
    </message>
    <message>
        <source>%1 fields where at least 4 belong (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</source>
        <translation>%1 campos, cuando corresponden al menos 4 (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</translation>
    </message>
    <message>
        <source>no DMR ID</source>
        <translation>sin ID DMR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a DMR ID (1 to 16777215)</source>
        <translation>&quot;%1&quot; no es un ID DMR (1 a 16777215)</translation>
    </message>
    <message>
        <source>Must be at least the 4 first params on each line ..

Example: &quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot; .. %1</source>
        <translation>Cada línea debe tener al menos los 4 primeros parámetros ..

Ejemplo: &quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot; .. %1</translation>
    </message>
    <message>
        <source>Don&apos;t know what format you want them exporting to (only .txt or .csv)</source>
        <translation>No se sabe a qué formato exportarlos (solo .txt o .csv)</translation>
    </message>
    <message>
        <source>Could not create the file</source>
        <translation>No se pudo crear el archivo</translation>
    </message>
    <message>
        <source>Could not write to the file</source>
        <translation>No se pudo escribir en el archivo</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes: the file is not a contact list.</source>
        <translation>La línea %1 ocupa más de %2 bytes: el archivo no es una lista de contactos.</translation>
    </message>
    <message>
        <source>Don&apos;t know what format you want them importing from (only .txt or .csv)</source>
        <translation>No se sabe desde qué formato importarlos (solo .txt o .csv)</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>The file is too large to hold contacts: %1</source>
        <translation>El archivo es demasiado grande para contener contactos: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>Failed to export contacts to .. 

%1</source>
        <translation>Error al exportar los contactos a .. 

%1</translation>
    </message>
    <message>
        <source>Exported %1 contacts to .. 

%2</source>
        <translation>Se exportaron %1 contactos a .. 

%2</translation>
    </message>
    <message>
        <source>Failed to import contacts from .. (%1 lines skipped)

%2</source>
        <translation>Error al importar los contactos desde .. (%1 líneas omitidas)

%2</translation>
    </message>
    <message>
        <source>Failed to import contacts from .. 

%1</source>
        <translation>Error al importar los contactos desde .. 

%1</translation>
    </message>
    <message>
        <source>Imported %1 contacts from .. (%2 lines skipped)

%3</source>
        <translation>Se importaron %1 contactos desde .. (%2 líneas omitidas)

%3</translation>
    </message>
    <message>
        <source>Imported %1 contacts from .. 

%2</source>
        <translation>Se importaron %1 contactos desde .. 

%2</translation>
    </message>
</context>
<context>
    <name>DmrIdBrowser</name>
    <message>
        <source>DMR Ham Database   %1 </source>
        <translation>Base de datos DMR de radioaficionados   %1 </translation>
    </message>
    <message>
        <source>DMR Ham Database  %1 </source>
        <translation>Base de datos DMR de radioaficionados  %1 </translation>
    </message>
    <message>
        <source>DMR Ham Database   %1 of %2 selected </source>
        <translation>Base de datos DMR de radioaficionados   %1 de %2 seleccionados </translation>
    </message>
    <message>
        <source>DMR Ham Database  %1 of %2 selected </source>
        <translation>Base de datos DMR de radioaficionados  %1 de %2 seleccionados </translation>
    </message>
</context>
<context>
    <name>DmrIdDatabase</name>
    <message>
        <source>Wrong .csv file 

Repeater database rather than DMR database</source>
        <translation>Archivo .csv incorrecto 

Base de datos de repetidores en lugar de base de datos DMR</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2, repaired %3; added %4 new IDs</source>
        <translation>Importados %1, omitidos %2, reparados %3; añadidos %4 ID nuevos</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2, repaired %3</source>
        <translation>Importados %1, omitidos %2, reparados %3</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2; added %3 new IDs</source>
        <translation>Importados %1, omitidos %2; añadidos %3 ID nuevos</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2</source>
        <translation>Importados %1, omitidos %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>shorter than its header</source>
        <translation>más corto que su cabecera</translation>
    </message>
    <message>
        <source>read failed</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>not a DMR ID cache file</source>
        <translation>no es un archivo de caché de ID DMR</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>suma de comprobación de la cabecera</translation>
    </message>
    <message>
        <source>too many entries</source>
        <translation>demasiadas entradas</translation>
    </message>
    <message>
        <source>size field does not match the entry count</source>
        <translation>el campo de tamaño no coincide con el número de entradas</translation>
    </message>
    <message>
        <source>file size does not match the entry count</source>
        <translation>el tamaño del archivo no coincide con el número de entradas</translation>
    </message>
    <message>
        <source>stored block size does not match the file</source>
        <translation>el tamaño de bloque guardado no coincide con el archivo</translation>
    </message>
    <message>
        <source>compressed block too small for the entry count</source>
        <translation>bloque comprimido demasiado pequeño para el número de entradas</translation>
    </message>
    <message>
        <source>compressed block checksum</source>
        <translation>suma de comprobación del bloque comprimido</translation>
    </message>
    <message>
        <source>unknown storage type</source>
        <translation>tipo de almacenamiento desconocido</translation>
    </message>
    <message>
        <source>compressed block does not unpack</source>
        <translation>el bloque comprimido no se puede descomprimir</translation>
    </message>
    <message>
        <source>entry checksum</source>
        <translation>suma de comprobación de una entrada</translation>
    </message>
    <message>
        <source>an ID is held twice</source>
        <translation>un ID aparece dos veces</translation>
    </message>
    <message>
        <source>DMR ID %1 out of range</source>
        <translation>ID DMR %1 fuera de rango</translation>
    </message>
    <message>
        <source>Could not save the DMR ID database to %1</source>
        <translation>No se pudo guardar la base de datos de ID DMR en %1</translation>
    </message>
    <message>
        <source>Unknown import mode</source>
        <translation>Modo de importación desconocido</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Unknown .csv file format 

This is a web page, not a DMR ID database.</source>
        <translation>Formato de archivo .csv desconocido 

Esto es una página web, no una base de datos de ID DMR.</translation>
    </message>
    <message>
        <source>Unknown .csv file format </source>
        <translation>Formato de archivo .csv desconocido </translation>
    </message>
    <message>
        <source>Parsing the database %1/%2</source>
        <translation>Analizando la base de datos %1/%2</translation>
    </message>
    <message>
        <source>No DMR ID was found in the file.</source>
        <translation>No se encontró ningún ID DMR en el archivo.</translation>
    </message>
    <message>
        <source>Sorting the new IDs</source>
        <translation>Ordenando los ID nuevos</translation>
    </message>
    <message>
        <source>Scanning for duplicate entries in the new IDs</source>
        <translation>Buscando entradas duplicadas en los ID nuevos</translation>
    </message>
    <message>
        <source>Adding the new IDs into the database</source>
        <translation>Añadiendo los ID nuevos a la base de datos</translation>
    </message>
    <message>
        <source>The last-heard list holds no valid record; the database is unchanged.</source>
        <translation>La lista de últimos escuchados no contiene ningún registro válido; la base de datos no ha cambiado.</translation>
    </message>
    <message>
        <source>Updating the DMR ID database with the last heard age</source>
        <translation>Actualizando la base de datos de ID DMR con la antigüedad de la última escucha</translation>
    </message>
    <message>
        <source>Sorting the database</source>
        <translation>Ordenando la base de datos</translation>
    </message>
    <message>
        <source>The JSON document is damaged or not a DMR ID database.</source>
        <translation>El documento JSON está dañado o no es una base de datos de ID DMR.</translation>
    </message>
    <message>
        <source>Parsing the database (%1 users)</source>
        <translation>Analizando la base de datos (%1 usuarios)</translation>
    </message>
    <message>
        <source>The JSON document holds no list of users.</source>
        <translation>El documento JSON no contiene ninguna lista de usuarios.</translation>
    </message>
</context>
<context>
    <name>DmrIdStore</name>
    <message>
        <source>The last-heard download is a %1, not a last-heard list.</source>
        <translation>La descarga de últimos escuchados es «%1», no una lista de últimos escuchados.</translation>
    </message>
    <message>
        <source>Could not save the downloaded data to %1</source>
        <translation>No se pudieron guardar los datos descargados en %1</translation>
    </message>
</context>
<context>
    <name>DocumentFields</name>
    <message>
        <source>%1, which the radio cannot show</source>
        <translation>%1, que la radio no puede mostrar</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>a frequency in MHz such as 438.50000</source>
        <translation>una frecuencia en MHz, como 438.50000</translation>
    </message>
    <message>
        <source>&quot;none&quot;, a CTCSS tone such as 88.5 or a DCS code such as D023N</source>
        <translation>&quot;none&quot;, un tono CTCSS como 88.5 o un código DCS como D023N</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>at most %1 characters</source>
        <translation>como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>up to 30 of the digits 0-9, A-D, * and #</source>
        <translation>hasta 30 de los dígitos 0-9, A-D, * y #</translation>
    </message>
    <message>
        <source>up to %1 hexadecimal digits</source>
        <translation>hasta %1 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>a date such as &quot;2018.08.12 14:34:05&quot;</source>
        <translation>una fecha como &quot;2018.08.12 14:34:05&quot;</translation>
    </message>
    <message>
        <source>a version such as &quot;V01.37&quot;</source>
        <translation>una versión como &quot;V01.37&quot;</translation>
    </message>
    <message>
        <source>value out of range: %1 takes at most %2</source>
        <translation>valor fuera de rango: %1 admite como máximo %2</translation>
    </message>
    <message>
        <source>not a number: &quot;%1&quot;</source>
        <translation>no es un número: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes true or false, not &quot;%2&quot;</source>
        <translation>%1 admite true o false, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes a number, not &quot;%2&quot;</source>
        <translation>%1 admite un número, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>value out of range: %1 takes %2 to %3</source>
        <translation>valor fuera de rango: %1 admite de %2 a %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 admite %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes a frequency in MHz such as 438.50000, not &quot;%2&quot;</source>
        <translation>%1 admite una frecuencia en MHz como 438.50000, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes &quot;none&quot;, a CTCSS tone such as 88.5 or a DCS code such as D023N, not &quot;%2&quot;</source>
        <translation>%1 admite &quot;none&quot;, un tono CTCSS como 88.5 o un código DCS como D023N, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 admite %2</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters</source>
        <translation>%1 admite como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds at most %2 digits</source>
        <translation>%1 admite como máximo %2 dígitos</translation>
    </message>
    <message>
        <source>%1 takes the digits 0-9, A-D, * and #, not &quot;%2&quot;</source>
        <translation>%1 admite los dígitos 0-9, A-D, * y #, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes up to %2 hexadecimal digits</source>
        <translation>%1 admite hasta %2 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1 takes hexadecimal digits, not &quot;%2&quot;</source>
        <translation>%1 admite dígitos hexadecimales, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes printable ASCII characters</source>
        <translation>%1 admite caracteres ASCII imprimibles</translation>
    </message>
    <message>
        <source>%1 takes a date such as &quot;2018.08.12 14:34:05&quot;</source>
        <translation>%1 admite una fecha como &quot;2018.08.12 14:34:05&quot;</translation>
    </message>
    <message>
        <source>%1 takes a version such as &quot;V01.37&quot;</source>
        <translation>%1 admite una versión como &quot;V01.37&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentNode</name>
    <message>
        <source>more than %1 values in one document</source>
        <translation>más de %1 valores en un documento</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>a list: more items than any codeplug holds</source>
        <translation>una lista: más elementos de los que admite cualquier codeplug</translation>
    </message>
    <message>
        <source>%1: more items than any codeplug holds</source>
        <translation>%1: más elementos de los que admite cualquier codeplug</translation>
    </message>
    <message>
        <source>a key must be a plain value, not a list or map</source>
        <translation>una clave debe ser un valor simple, no una lista ni un mapa</translation>
    </message>
    <message>
        <source>duplicate key &quot;%1&quot;</source>
        <translation>clave duplicada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a valid YAML or JSON document</source>
        <translation>no es un documento YAML o JSON válido</translation>
    </message>
    <message>
        <source>only one document may be given</source>
        <translation>solo se puede indicar un documento</translation>
    </message>
    <message>
        <source>aliases (*name) are not supported</source>
        <translation>no se admiten alias (*nombre)</translation>
    </message>
    <message>
        <source>anchors (&amp;name) are not supported</source>
        <translation>no se admiten anclas (&amp;nombre)</translation>
    </message>
    <message>
        <source>tags (!name) are not supported</source>
        <translation>no se admiten etiquetas (!nombre)</translation>
    </message>
    <message>
        <source>a value longer than %1 bytes</source>
        <translation>un valor de más de %1 bytes</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>anidamiento demasiado profundo</translation>
    </message>
    <message>
        <source>unbalanced end of a collection</source>
        <translation>cierre de colección sin apertura correspondiente</translation>
    </message>
</context>
<context>
    <name>EmergencySystemBlock</name>
    <message>
        <source>Delete the emergency system ? </source>
        <translation>¿Eliminar el sistema de emergencia? </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source> error: firmware file is too small </source>
        <translation> error: el archivo de firmware es demasiado pequeño </translation>
    </message>
    <message>
        <source>it is too small to be a firmware file (%1 bytes)</source>
        <translation>es demasiado pequeño para ser un archivo de firmware (%1 bytes)</translation>
    </message>
    <message>
        <source>it does not begin as a firmware file for these radios does</source>
        <translation>no empieza como empieza un archivo de firmware para estas radios</translation>
    </message>
    <message>
        <source>it does not end as a firmware file does (with &quot;OutputBinDataEnd&quot;): it may be cut short</source>
        <translation>no termina como termina un archivo de firmware (con &quot;OutputBinDataEnd&quot;): puede estar truncado</translation>
    </message>
    <message>
        <source> error: invalid firmware header magic string </source>
        <translation> error: cadena mágica de la cabecera del firmware no válida </translation>
    </message>
    <message>
        <source> error: invalid firmware header jst string </source>
        <translation> error: cadena jst de la cabecera del firmware no válida </translation>
    </message>
    <message>
        <source> error: invalid firmware header foo value </source>
        <translation> error: valor foo de la cabecera del firmware no válido </translation>
    </message>
    <message>
        <source> error: invalid firmware header ff-1 </source>
        <translation> error: ff-1 de la cabecera del firmware no válido </translation>
    </message>
    <message>
        <source> error: invalid firmware header ff-2 </source>
        <translation> error: ff-2 de la cabecera del firmware no válido </translation>
    </message>
    <message>
        <source> error: invalid firmware footer ff </source>
        <translation> error: ff del pie del firmware no válido </translation>
    </message>
    <message>
        <source> error: invalid firmware footer magic string </source>
        <translation> error: cadena mágica del pie del firmware no válida </translation>
    </message>
    <message>
        <source>the firmware in it is too small (%1 bytes)</source>
        <translation>el firmware que contiene es demasiado pequeño (%1 bytes)</translation>
    </message>
    <message>
        <source> error: invalid firmware radio model </source>
        <translation> error: modelo de radio del firmware no válido </translation>
    </message>
    <message>
        <source>its header names radio model %1, not the MD-380&apos;s (1)</source>
        <translation>su cabecera indica el modelo de radio %1, no el de la MD-380 (1)</translation>
    </message>
    <message>
        <source> error: invalid firmware base address </source>
        <translation> error: dirección base del firmware no válida </translation>
    </message>
    <message>
        <source>its firmware is meant for address %1, not for 0x0800C000 where the radio&apos;s firmware begins</source>
        <translation>su firmware está pensado para la dirección %1, no para 0x0800C000, donde empieza el firmware de la radio</translation>
    </message>
    <message>
        <source> error: invalid firmware size </source>
        <translation> error: tamaño del firmware no válido </translation>
    </message>
    <message>
        <source>its header says the firmware holds %1 bytes, but the file holds %2</source>
        <translation>su cabecera dice que el firmware ocupa %1 bytes, pero el archivo contiene %2</translation>
    </message>
    <message>
        <source> error: firmware too large for the radio&apos;s flash </source>
        <translation> error: firmware demasiado grande para la flash de la radio </translation>
    </message>
    <message>
        <source>its firmware (%1 bytes) is larger than the radio&apos;s firmware flash (%2 bytes)</source>
        <translation>su firmware (%1 bytes) es mayor que la flash de firmware de la radio (%2 bytes)</translation>
    </message>
    <message>
        <source> error: block size does not fit the flash sectors </source>
        <translation> error: el tamaño de bloque no encaja con los sectores de la flash </translation>
    </message>
    <message>
        <source>the radio&apos;s block size (%1 bytes) does not fit its flash sectors</source>
        <translation>el tamaño de bloque de la radio (%1 bytes) no encaja con sus sectores de flash</translation>
    </message>
    <message>
        <source>The firmware file cannot be written: %1. <byte value="xd"/>

Nothing was sent to the radio.</source>
        <translation>No se puede escribir el archivo de firmware: %1. </translation>
    </message>
    <message>
        <source>Could not open the firmware file .. <byte value="xd"/>

%1</source>
        <translation>No se pudo abrir el archivo de firmware .. </translation>
    </message>
    <message>
        <source>Seek error .. <byte value="xd"/>

%1</source>
        <translation>Error de posicionamiento .. </translation>
    </message>
    <message>
        <source>File size error. </source>
        <translation>Error de tamaño de archivo. </translation>
    </message>
    <message>
        <source>Unknown file type. Only .bin files are used .. 

%1</source>
        <translation>Tipo de archivo desconocido. Solo se usan archivos .bin .. 

%1</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, where a firmware file for these radios holds at most %2. <byte value="xd"/>

Nothing was sent to the radio. <byte value="xd"/>

%3</source>
        <translation>El archivo de firmware es demasiado grande: %1 bytes, cuando un archivo de firmware para estas radios ocupa como máximo %2. </translation>
    </message>
    <message>
        <source>File read error .. <byte value="xd"/>

%1</source>
        <translation>Error de lectura del archivo .. </translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>Downloading %1 .. %2</source>
        <translation>Descargando %1 .. %2</translation>
    </message>
    <message>
        <source>No download address is set.</source>
        <translation>No se ha indicado ninguna dirección de descarga.</translation>
    </message>
    <message>
        <source>Download failed: the network library (libcurl.so.4) could not be loaded.</source>
        <translation>Error en la descarga: no se pudo cargar la biblioteca de red (libcurl.so.4).</translation>
    </message>
    <message>
        <source>Download failed: the network library did not start.</source>
        <translation>Error en la descarga: la biblioteca de red no se inició.</translation>
    </message>
    <message>
        <source>Download failed: %1 (%2)</source>
        <translation>Error en la descarga: %1 (%2)</translation>
    </message>
    <message>
        <source>the connection closed after %1 of %2 bytes</source>
        <translation>la conexión se cerró tras %1 de %2 bytes</translation>
    </message>
    <message>
        <source>the connection closed after %1 bytes</source>
        <translation>la conexión se cerró tras %1 bytes</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>no data arrived for %1 seconds</source>
        <translation>no llegaron datos durante %1 segundos</translation>
    </message>
    <message>
        <source>the server sent less than %1 KiB/s for %2 seconds</source>
        <translation>el servidor envió menos de %1 KiB/s durante %2 segundos</translation>
    </message>
    <message>
        <source>the document is larger than %1 MiB</source>
        <translation>el documento ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>the server moved the document without saying where</source>
        <translation>el servidor movió el documento sin indicar adónde</translation>
    </message>
    <message>
        <source>the server redirected a secure download to %1</source>
        <translation>el servidor redirigió una descarga segura a %1</translation>
    </message>
    <message>
        <source>the server redirected to %1</source>
        <translation>el servidor redirigió a %1</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>más de %1 redirecciones</translation>
    </message>
    <message>
        <source>HTTP response code %1</source>
        <translation>código de respuesta HTTP %1</translation>
    </message>
</context>
<context>
    <name>ModelConversion</name>
    <message>
        <source>no codeplug to convert</source>
        <translation>no hay ningún codeplug que convertir</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>modelo desconocido</translation>
    </message>
</context>
<context>
    <name>NameNormalisation</name>
    <message>
        <source>%1 leading blank removed</source>
        <translation>%1 espacio inicial eliminado</translation>
    </message>
    <message>
        <source>%1 leading blanks removed</source>
        <translation>%1 espacios iniciales eliminados</translation>
    </message>
    <message>
        <source>%1 trailing blank removed</source>
        <translation>%1 espacio final eliminado</translation>
    </message>
    <message>
        <source>%1 trailing blanks removed</source>
        <translation>%1 espacios finales eliminados</translation>
    </message>
    <message>
        <source>%1 name padded with zeros</source>
        <translation>%1 nombre rellenado con ceros</translation>
    </message>
    <message>
        <source>%1 names padded with zeros</source>
        <translation>%1 nombres rellenados con ceros</translation>
    </message>
    <message>
        <source>%1 record moved up over a gap</source>
        <translation>%1 registro desplazado hacia arriba sobre un hueco</translation>
    </message>
    <message>
        <source>%1 records moved up over gaps</source>
        <translation>%1 registros desplazados hacia arriba sobre huecos</translation>
    </message>
    <message>
        <source>names tidied: %1</source>
        <translation>nombres depurados: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>, commit %1</source>
        <translation>, commit %1</translation>
    </message>
</context>
<context>
    <name>RadioJobs</name>
    <message>
        <source>The radio is an %1.</source>
        <translation>La radio es una %1.</translation>
    </message>
    <message>
        <source>The radio is a %1.</source>
        <translation>La radio es una %1.</translation>
    </message>
    <message>
        <source> error: the radio is an %1 (&quot;%2&quot;) </source>
        <translation> error: la radio es una %1 (&quot;%2&quot;) </translation>
    </message>
    <message>
        <source> error: the radio is a %1 (&quot;%2&quot;) </source>
        <translation> error: la radio es una %1 (&quot;%2&quot;) </translation>
    </message>
    <message>
        <source> error: unknown radio model &quot;%1&quot; </source>
        <translation> error: modelo de radio desconocido &quot;%1&quot; </translation>
    </message>
    <message>
        <source> error %1 </source>
        <translation> error %1 </translation>
    </message>
    <message>
        <source>the radio stays in firmware mode </source>
        <translation>la radio permanece en modo firmware </translation>
    </message>
    <message>
        <source> the radio did not say which model it is </source>
        <translation> la radio no indicó qué modelo es </translation>
    </message>
    <message>
        <source>The radio did not say which model it is. Varnholt writes firmware only on a radio that names its model, so nothing was erased or written.</source>
        <translation>La radio no indicó qué modelo es. Varnholt solo escribe firmware en una radio que indique su modelo, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>The radio did not say which model it is. Varnholt erases the user database only on a radio that names its model, so nothing was erased or written.</source>
        <translation>La radio no indicó qué modelo es. Varnholt solo borra la base de datos de usuarios en una radio que indique su modelo, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>The radio did not say which model it is. Varnholt writes the user database only on a radio that names its model, so nothing was erased or written.</source>
        <translation>La radio no indicó qué modelo es. Varnholt solo escribe la base de datos de usuarios en una radio que indique su modelo, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt writes firmware only on the MD-380 and MD-390, so nothing was erased or written.</source>
        <translation>La radio respondió &quot;%1&quot; al preguntarle su modelo. Varnholt solo escribe firmware en la MD-380 y la MD-390, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt erases the user database only on the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 and MD-9600, so nothing was erased or written.</source>
        <translation>La radio respondió &quot;%1&quot; al preguntarle su modelo. Varnholt solo borra la base de datos de usuarios en la MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 y MD-9600, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt writes the user database only on the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 and MD-9600, so nothing was erased or written.</source>
        <translation>La radio respondió &quot;%1&quot; al preguntarle su modelo. Varnholt solo escribe la base de datos de usuarios en la MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 y MD-9600, así que no se borró ni se escribió nada.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Nothing was stored; the radio is unchanged.</source>
        <translation>No se guardó nada; la radio no ha cambiado.</translation>
    </message>
    <message>
        <source> the codeplug goes to the radio as it is open here, which differs from %1 in %2 byte of the radio memory (names tidied and lists closed up when it was opened, or changes not saved) </source>
        <translation> el codeplug se envía a la radio tal como está abierto aquí, lo que difiere de %1 en %2 byte de la memoria de la radio (nombres depurados y listas compactadas al abrirlo, o cambios sin guardar) </translation>
    </message>
    <message>
        <source> the codeplug goes to the radio as it is open here, which differs from %1 in %2 bytes of the radio memory (names tidied and lists closed up when it was opened, or changes not saved) </source>
        <translation> el codeplug se envía a la radio tal como está abierto aquí, lo que difiere de %1 en %2 bytes de la memoria de la radio (nombres depurados y listas compactadas al abrirlo, o cambios sin guardar) </translation>
    </message>
    <message>
        <source>The codeplug was written completely, but reading it back found a difference at address %1 of the radio memory: write it again.</source>
        <translation>El codeplug se escribió por completo, pero al releerlo se encontró una diferencia en la dirección %1 de la memoria de la radio: escríbalo de nuevo.</translation>
    </message>
    <message>
        <source>The codeplug was written completely; only reading it back to check it failed.</source>
        <translation>El codeplug se escribió por completo; solo falló la relectura para comprobarlo.</translation>
    </message>
    <message>
        <source> error: not the radio&apos;s bootloader (manufacturer &quot;%1&quot;) </source>
        <translation> error: no es el cargador de arranque de la radio (fabricante &quot;%1&quot;) </translation>
    </message>
    <message>
        <source>Nothing was erased: the radio keeps its firmware.</source>
        <translation>No se borró nada: la radio conserva su firmware.</translation>
    </message>
    <message>
        <source>No flash chip size.</source>
        <translation>No se conoce el tamaño del chip flash.</translation>
    </message>
    <message>
        <source>Error reading the SPI flash chip.</source>
        <translation>Error al leer el chip flash SPI.</translation>
    </message>
    <message>
        <source>Could not create file .. <byte value="xd"/>

%1</source>
        <translation>No se pudo crear el archivo .. </translation>
    </message>
    <message>
        <source>Write error .. <byte value="xd"/>

%1</source>
        <translation>Error de escritura .. </translation>
    </message>
    <message>
        <source>Entire SPI flash chip saved to .. <byte value="xd"/>

  %1</source>
        <translation>Chip flash SPI completo guardado en .. </translation>
    </message>
    <message>
        <source>Nothing erased: the radio is unchanged </source>
        <translation>No se borró nada: la radio no ha cambiado </translation>
    </message>
    <message>
        <source>User database erased: 224 sectors, 14680064 bytes from 00200000 to 00FFFFFF, and an empty list written; the codeplug was not touched </source>
        <translation>Base de datos de usuarios borrada: 224 sectores, 14680064 bytes de 00200000 a 00FFFFFF, y se escribió una lista vacía; el codeplug no se tocó </translation>
    </message>
    <message>
        <source>User database area erased: %1 sector, %2 bytes from %3 to %4; the chip&apos;s first 1 MiB was not touched </source>
        <translation>Área de la base de datos de usuarios borrada: %1 sector, %2 bytes de %3 a %4; el primer MiB del chip no se tocó </translation>
    </message>
    <message>
        <source>User database area erased: %1 sectors, %2 bytes from %3 to %4; the chip&apos;s first 1 MiB was not touched </source>
        <translation>Área de la base de datos de usuarios borrada: %1 sectores, %2 bytes de %3 a %4; el primer MiB del chip no se tocó </translation>
    </message>
    <message>
        <source>Nothing erased: the flash chip has no user database area </source>
        <translation>No se borró nada: el chip flash no tiene área de base de datos de usuarios </translation>
    </message>
    <message>
        <source>Nothing was erased: the radio is unchanged.</source>
        <translation>No se borró nada: la radio no ha cambiado.</translation>
    </message>
    <message>
        <source>Failed to erase the user database.</source>
        <translation>Error al borrar la base de datos de usuarios.</translation>
    </message>
    <message>
        <source>Failed to erase the flash chip.</source>
        <translation>Error al borrar el chip flash.</translation>
    </message>
    <message>
        <source>read codeplug </source>
        <translation>lectura del codeplug </translation>
    </message>
    <message>
        <source> error: config </source>
        <translation> error: configuración </translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt reads and writes the codeplugs of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 only. <byte value="xd"/>

Nothing was read.</source>
        <translation>La radio respondió &quot;%1&quot; al preguntarle su modelo. Varnholt solo lee y escribe los codeplugs de la MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 y DM-1701. </translation>
    </message>
    <message>
        <source> error: no block size </source>
        <translation> error: sin tamaño de bloque </translation>
    </message>
    <message>
        <source> error: block size %1 does not divide the codeplug memory </source>
        <translation> error: el tamaño de bloque %1 no divide la memoria del codeplug </translation>
    </message>
    <message>
        <source> error: address pointer </source>
        <translation> error: puntero de dirección </translation>
    </message>
    <message>
        <source> error: reading block </source>
        <translation> error: al leer el bloque </translation>
    </message>
    <message>
        <source> done </source>
        <translation> hecho </translation>
    </message>
    <message>
        <source>write codeplug .. </source>
        <translation>escritura del codeplug .. </translation>
    </message>
    <message>
        <source> error: incorrect codeplug size </source>
        <translation> error: tamaño de codeplug incorrecto </translation>
    </message>
    <message>
        <source> error: entering programming mode </source>
        <translation> error: al entrar en modo de programación </translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt reads and writes the codeplugs of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 only. <byte value="xd"/>

Nothing was written.</source>
        <translation>La radio respondió &quot;%1&quot; al preguntarle su modelo. Varnholt solo lee y escribe los codeplugs de la MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 y DM-1701. </translation>
    </message>
    <message>
        <source> error: the radio is an %1, the codeplug is for the %2 (%3) </source>
        <translation> error: la radio es una %1, el codeplug es para la %2 (%3) </translation>
    </message>
    <message>
        <source> error: the radio is a %1, the codeplug is for the %2 (%3) </source>
        <translation> error: la radio es una %1, el codeplug es para la %2 (%3) </translation>
    </message>
    <message>
        <source>This codeplug is for the %1 (%2), but the radio is an %3 (%4). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Este codeplug es para la %1 (%2), pero la radio es una %3 (%4). </translation>
    </message>
    <message>
        <source>This codeplug is for the %1 (%2), but the radio is a %3 (%4). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Este codeplug es para la %1 (%2), pero la radio es una %3 (%4). </translation>
    </message>
    <message>
        <source> error: the radio is an %1, the codeplug is for a radio of the %2 </source>
        <translation> error: la radio es una %1, el codeplug es para una radio de la %2 </translation>
    </message>
    <message>
        <source> error: the radio is a %1, the codeplug is for a radio of the %2 </source>
        <translation> error: la radio es una %1, el codeplug es para una radio de la %2 </translation>
    </message>
    <message>
        <source>This codeplug is for a radio of the %1, but the radio is an %2 (%3). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Este codeplug es para una radio de la %1, pero la radio es una %2 (%3). </translation>
    </message>
    <message>
        <source>This codeplug is for a radio of the %1, but the radio is a %2 (%3). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Este codeplug es para una radio de la %1, pero la radio es una %2 (%3). </translation>
    </message>
    <message>
        <source>This codeplug is for the %1, but the radio is an %2. The two keep their settings in different places: the radio may show wrong settings. <byte value="xd"/>

Write it anyway?</source>
        <translation>Este codeplug es para la %1, pero la radio es una %2. Ambas guardan sus ajustes en lugares distintos: la radio puede mostrar ajustes erróneos. </translation>
    </message>
    <message>
        <source>This codeplug is for the %1, but the radio is a %2. The two keep their settings in different places: the radio may show wrong settings. <byte value="xd"/>

Write it anyway?</source>
        <translation>Este codeplug es para la %1, pero la radio es una %2. Ambas guardan sus ajustes en lugares distintos: la radio puede mostrar ajustes erróneos. </translation>
    </message>
    <message>
        <source> not written: the codeplug is for the %1, the radio is an %2 </source>
        <translation> no escrito: el codeplug es para la %1, la radio es una %2 </translation>
    </message>
    <message>
        <source> not written: the codeplug is for the %1, the radio is a %2 </source>
        <translation> no escrito: el codeplug es para la %1, la radio es una %2 </translation>
    </message>
    <message>
        <source> the codeplug for the %1 goes to an %2 as asked </source>
        <translation> el codeplug para la %1 se envía a una %2, como se pidió </translation>
    </message>
    <message>
        <source> the codeplug for the %1 goes to a %2 as asked </source>
        <translation> el codeplug para la %1 se envía a una %2, como se pidió </translation>
    </message>
    <message>
        <source> error: invalid block size </source>
        <translation> error: tamaño de bloque no válido </translation>
    </message>
    <message>
        <source> error: block erase %1 </source>
        <translation> error: borrado del bloque %1 </translation>
    </message>
    <message>
        <source> error: writing block </source>
        <translation> error: al escribir el bloque </translation>
    </message>
    <message>
        <source>verify codeplug .. </source>
        <translation>verificación del codeplug .. </translation>
    </message>
    <message>
        <source> error: verify failed at address 0x%1 </source>
        <translation> error: la verificación falló en la dirección 0x%1 </translation>
    </message>
    <message>
        <source> error: programming mode </source>
        <translation> error: modo de programación </translation>
    </message>
    <message>
        <source> not written: no firmware file was chosen </source>
        <translation> no escrito: no se eligió ningún archivo de firmware </translation>
    </message>
    <message>
        <source>****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!</source>
        <translation>****   ¡¡NO APAGUE NI DESCONECTE LA RADIO HASTA QUE TERMINE!!</translation>
    </message>
    <message>
        <source>erasing old firmware .. </source>
        <translation>borrando el firmware antiguo .. </translation>
    </message>
    <message>
        <source> error: erasing block 0x%1 </source>
        <translation> error: al borrar el bloque 0x%1 </translation>
    </message>
    <message>
        <source>writing new firmware .. </source>
        <translation>escribiendo el firmware nuevo .. </translation>
    </message>
    <message>
        <source> error: weird block number </source>
        <translation> error: número de bloque extraño </translation>
    </message>
    <message>
        <source>reading SPI flash chip .. %1 %2 </source>
        <translation>leyendo el chip flash SPI .. %1 %2 </translation>
    </message>
    <message>
        <source> error: read flash </source>
        <translation> error: lectura de la flash </translation>
    </message>
    <message>
        <source>erasing SPI flash chip sectors .. %1 %2 </source>
        <translation>borrando sectores del chip flash SPI .. %1 %2 </translation>
    </message>
    <message>
        <source> error: erasing block </source>
        <translation> error: al borrar el bloque </translation>
    </message>
    <message>
        <source> permission denied: install the udev rule %1 and plug the radio in again </source>
        <translation> permiso denegado: instale la regla udev %1 y vuelva a conectar la radio </translation>
    </message>
    <message>
        <source> radio reported an error: %1 (status %2) </source>
        <translation> la radio informó de un error: %1 (estado %2) </translation>
    </message>
    <message>
        <source> error: the radio stopped answering: still busy after %1 s </source>
        <translation> error: la radio dejó de responder: sigue ocupada tras %1 s </translation>
    </message>
    <message>
        <source> error: the radio stopped answering: still not ready after %1 s </source>
        <translation> error: la radio dejó de responder: sigue sin estar lista tras %1 s </translation>
    </message>
    <message>
        <source>The radio stopped answering: it was still busy after %1 s.</source>
        <translation>La radio dejó de responder: seguía ocupada tras %1 s.</translation>
    </message>
    <message>
        <source>The radio stopped answering: it was still not ready after %1 s.</source>
        <translation>La radio dejó de responder: seguía sin estar lista tras %1 s.</translation>
    </message>
    <message>
        <source>Bad LibUSB connection. The radio&apos;s answers are garbled: unplug it, use another cable or USB port, and try again.</source>
        <translation>Conexión LibUSB defectuosa. Las respuestas de la radio llegan corruptas: desconéctela, use otro cable u otro puerto USB e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unknown SPI flash: %1, please report</source>
        <translation>Flash SPI desconocida: %1; por favor, infórmelo</translation>
    </message>
    <message>
        <source>Opening %1 </source>
        <translation>Abriendo %1 </translation>
    </message>
    <message>
        <source> open failed </source>
        <translation> error al abrir </translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source> the radio is in use by another program </source>
        <translation> la radio está siendo usada por otro programa </translation>
    </message>
    <message>
        <source>the radio is in use by another program; close that program first</source>
        <translation>la radio está siendo usada por otro programa; cierre primero ese programa</translation>
    </message>
    <message>
        <source>the radio is no longer connected</source>
        <translation>la radio ya no está conectada</translation>
    </message>
    <message>
        <source>the USB system reported &quot;%1&quot;</source>
        <translation>el sistema USB informó &quot;%1&quot;</translation>
    </message>
    <message>
        <source> get dfu descriptor failed </source>
        <translation> error al obtener el descriptor DFU </translation>
    </message>
    <message>
        <source>it does not describe a DFU interface</source>
        <translation>no describe una interfaz DFU</translation>
    </message>
    <message>
        <source> invalid block size </source>
        <translation> tamaño de bloque no válido </translation>
    </message>
    <message>
        <source>Bad DFU protocol version. Should be 1.1A </source>
        <translation>Versión de protocolo DFU incorrecta. Debería ser 1.1A </translation>
    </message>
    <message>
        <source> error: select current config </source>
        <translation> error: seleccionar la configuración actual </translation>
    </message>
    <message>
        <source>it refused alternate setting %1 of its DFU interface</source>
        <translation>rechazó la configuración alternativa %1 de su interfaz DFU</translation>
    </message>
    <message>
        <source>it stopped answering</source>
        <translation>dejó de responder</translation>
    </message>
    <message>
        <source>unit is READ PROTECTED </source>
        <translation>la unidad está PROTEGIDA CONTRA LECTURA </translation>
    </message>
    <message>
        <source>unit is not read protected </source>
        <translation>la unidad no está protegida contra lectura </translation>
    </message>
    <message>
        <source>SPI flash chip: %1 bytes, %2</source>
        <translation>Chip flash SPI: %1 bytes, %2</translation>
    </message>
    <message>
        <source>Permission denied opening the radio %1.

Install the udev rule %2 (see docs/radio.md), then unplug the radio and plug it in again.</source>
        <translation>Permiso denegado al abrir la radio %1.

Instale la regla udev %2 (consulte docs/radio.md) y después desconecte la radio y vuelva a conectarla.</translation>
    </message>
    <message>
        <source>it did not answer as a radio does</source>
        <translation>no respondió como responde una radio</translation>
    </message>
    <message>
        <source>Could not open the radio %1: %2. <byte value="xd"/>

Nothing was written to it. Unplug the radio, switch it off and on again, plug it in and try once more.</source>
        <translation>No se pudo abrir la radio %1: %2. </translation>
    </message>
    <message>
        <source>rebooting the radio .. </source>
        <translation>reiniciando la radio .. </translation>
    </message>
    <message>
        <source>rebooting the radio ..</source>
        <translation>reiniciando la radio ..</translation>
    </message>
    <message>
        <source>erasing radio memory sectors .. %1 %2 </source>
        <translation>borrando sectores de la memoria de la radio .. %1 %2 </translation>
    </message>
    <message>
        <source> error: writing sector </source>
        <translation> error: al escribir el sector </translation>
    </message>
    <message>
        <source> sector %1 is not blank: erasing it again after a %2 ms wait (try %3 of %4) </source>
        <translation> el sector %1 no está en blanco: se vuelve a borrar tras una espera de %2 ms (intento %3 de %4) </translation>
    </message>
    <message>
        <source> sector %1 differs: erasing and writing it again after a %2 ms wait (try %3 of %4) </source>
        <translation> el sector %1 difiere: se vuelve a borrar y escribir tras una espera de %2 ms (intento %3 de %4) </translation>
    </message>
    <message>
        <source> error: no flash chip size </source>
        <translation> error: no se conoce el tamaño del chip flash </translation>
    </message>
    <message>
        <source> error: flash chip size too small </source>
        <translation> error: tamaño del chip flash demasiado pequeño </translation>
    </message>
    <message>
        <source> error: erasing flash chip sectors </source>
        <translation> error: al borrar sectores del chip flash </translation>
    </message>
    <message>
        <source>erased %1 sector, %2 bytes from %3 to %4</source>
        <translation>borrado %1 sector, %2 bytes de %3 a %4</translation>
    </message>
    <message>
        <source>erased %1 sectors, %2 bytes from %3 to %4</source>
        <translation>borrados %1 sectores, %2 bytes de %3 a %4</translation>
    </message>
    <message>
        <source>writing user database .. </source>
        <translation>escribiendo la base de datos de usuarios .. </translation>
    </message>
    <message>
        <source>wrote %1 bytes at %2</source>
        <translation>escritos %1 bytes en %2</translation>
    </message>
    <message>
        <source>reading the user database back .. </source>
        <translation>releyendo la base de datos de usuarios .. </translation>
    </message>
    <message>
        <source> error: sector %1 still differs after %2 tries </source>
        <translation> error: el sector %1 sigue difiriendo tras %2 intentos </translation>
    </message>
    <message>
        <source>The SPI flash sector at 0x%1 did not take the data after %2 tries.</source>
        <translation>El sector de la flash SPI en 0x%1 no aceptó los datos tras %2 intentos.</translation>
    </message>
    <message>
        <source>The radio memory sector at 0x%1 did not take the data after %2 tries.</source>
        <translation>El sector de la memoria de la radio en 0x%1 no aceptó los datos tras %2 intentos.</translation>
    </message>
    <message>
        <source> sector %1 now holds its data </source>
        <translation> el sector %1 ya contiene sus datos </translation>
    </message>
    <message>
        <source>read back and compared: the flash holds the image (%1 sector)</source>
        <translation>releído y comparado: la flash contiene la imagen (%1 sector)</translation>
    </message>
    <message>
        <source>read back and compared: the flash holds the image (%1 sectors)</source>
        <translation>releído y comparado: la flash contiene la imagen (%1 sectores)</translation>
    </message>
    <message>
        <source>read back and compared: the memory holds the image (%1 sector)</source>
        <translation>releído y comparado: la memoria contiene la imagen (%1 sector)</translation>
    </message>
    <message>
        <source>read back and compared: the memory holds the image (%1 sectors)</source>
        <translation>releído y comparado: la memoria contiene la imagen (%1 sectores)</translation>
    </message>
    <message>
        <source>checking the erased sectors .. </source>
        <translation>comprobando los sectores borrados .. </translation>
    </message>
    <message>
        <source> error: sector %1 is still not blank after %2 tries </source>
        <translation> error: el sector %1 sigue sin estar en blanco tras %2 intentos </translation>
    </message>
    <message>
        <source>The SPI flash sector at 0x%1 could not be erased after %2 tries.</source>
        <translation>El sector de la flash SPI en 0x%1 no se pudo borrar tras %2 intentos.</translation>
    </message>
    <message>
        <source>The radio memory sector at 0x%1 could not be erased after %2 tries.</source>
        <translation>El sector de la memoria de la radio en 0x%1 no se pudo borrar tras %2 intentos.</translation>
    </message>
    <message>
        <source> done: %1 erases repeated </source>
        <translation> hecho: %1 borrados repetidos </translation>
    </message>
    <message>
        <source>writing an empty user database .. </source>
        <translation>escribiendo una base de datos de usuarios vacía .. </translation>
    </message>
    <message>
        <source> error: the empty list did not take </source>
        <translation> error: la lista vacía no se aplicó </translation>
    </message>
    <message>
        <source>Radio memory at 0x%1 did not take the empty list.</source>
        <translation>La memoria de la radio en 0x%1 no aceptó la lista vacía.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the USB device. <byte value="xd"/>

%1</source>
        <translation>No se pudo abrir el dispositivo USB. </translation>
    </message>
    <message>
        <source>No SPI flash chip size .. we need it. </source>
        <translation>No se conoce el tamaño del chip flash SPI .. y es necesario. </translation>
    </message>
    <message>
        <source>user database of the %1: the radio memory from %2</source>
        <translation>base de datos de usuarios de la %1: la memoria de la radio desde %2</translation>
    </message>
    <message>
        <source>user database of the %1: the SPI flash chip from %2</source>
        <translation>base de datos de usuarios de la %1: el chip flash SPI desde %2</translation>
    </message>
    <message>
        <source>Nothing written: cancelled before erasing.</source>
        <translation>No se escribió nada: cancelado antes de borrar.</translation>
    </message>
    <message>
        <source>None of the chosen entries can be written; the radio is unchanged.</source>
        <translation>Ninguna de las entradas elegidas se puede escribir; la radio no ha cambiado.</translation>
    </message>
    <message>
        <source>User database written: %1 entries</source>
        <translation>Base de datos de usuarios escrita: %1 entradas</translation>
    </message>
    <message>
        <source>Failed to write the database.</source>
        <translation>Error al escribir la base de datos.</translation>
    </message>
    <message>
        <source>Nothing was erased: the radio keeps its user database.</source>
        <translation>No se borró nada: la radio conserva su base de datos de usuarios.</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1 emergency systems </source>
        <translation>%1 sistemas de emergencia </translation>
    </message>
    <message>
        <source>%1 zones </source>
        <translation>%1 zonas </translation>
    </message>
    <message>
        <source>%1 scan lists </source>
        <translation>%1 listas de escaneo </translation>
    </message>
    <message>
        <source>%1 DTMF settings </source>
        <translation>%1 ajustes DTMF </translation>
    </message>
    <message>
        <source>%1 GPS settings </source>
        <translation>%1 ajustes GPS </translation>
    </message>
    <message>
        <source>%1 channels </source>
        <translation>%1 canales </translation>
    </message>
    <message>
        <source>%1 VFO settings </source>
        <translation>%1 ajustes VFO </translation>
    </message>
    <message>
        <source>%1 side buttons </source>
        <translation>%1 botones laterales </translation>
    </message>
    <message>
        <source>%1 key pad contacts </source>
        <translation>%1 contactos de teclas numéricas </translation>
    </message>
    <message>
        <source>%1 groups </source>
        <translation>%1 grupos </translation>
    </message>
    <message>
        <source>%1 one touch button accesses </source>
        <translation>%1 accesos de un toque </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used in .. </source>
        <translation>&quot;%1&quot; se usa en .. </translation>
    </message>
</context>
<context>
    <name>RepeaterBrowser</name>
    <message>
        <source>DMR amateur repeater list %1 </source>
        <translation>Lista de repetidores DMR de radioaficionados %1 </translation>
    </message>
    <message>
        <source>DMR amateur repeater list  %1 of %2 selected </source>
        <translation>Lista de repetidores DMR de radioaficionados  %1 de %2 seleccionados </translation>
    </message>
</context>
<context>
    <name>RepeaterChannels</name>
    <message>
        <source>Added %1 new channels .. 2 slots per repeater</source>
        <translation>Se añadieron %1 canales nuevos .. 2 ranuras de tiempo por repetidor</translation>
    </message>
    <message>
        <source>Skipped %1 repeater whose frequencies the radio cannot hold.</source>
        <translation>Se omitió %1 repetidor cuyas frecuencias la radio no puede admitir.</translation>
    </message>
    <message>
        <source>Skipped %1 repeaters whose frequencies the radio cannot hold.</source>
        <translation>Se omitieron %1 repetidores cuyas frecuencias la radio no puede admitir.</translation>
    </message>
    <message>
        <source>Skipped %1 repeater without a frequency.</source>
        <translation>Se omitió %1 repetidor sin frecuencia.</translation>
    </message>
    <message>
        <source>Skipped %1 repeaters without a frequency.</source>
        <translation>Se omitieron %1 repetidores sin frecuencia.</translation>
    </message>
    <message>
        <source>Zone %1 holds %2 of them.</source>
        <translation>La zona %1 contiene %2 de ellos.</translation>
    </message>
    <message>
        <source>%1 did not fit into the zone.</source>
        <translation>Sin espacio en la zona: %1.</translation>
    </message>
    <message>
        <source>ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (no está en la lista)</translation>
    </message>
    <message>
        <source>%1 (no frequency)</source>
        <translation>%1 (sin frecuencia)</translation>
    </message>
    <message>
        <source>%1 %2 MHz / %3 MHz (outside the radio&apos;s bands)</source>
        <translation>%1 %2 MHz / %3 MHz (fuera de las bandas de la radio)</translation>
    </message>
    <message>
        <source>%1 %2 MHz (outside the radio&apos;s bands)</source>
        <translation>%1 %2 MHz (fuera de las bandas de la radio)</translation>
    </message>
    <message>
        <source>Skipped: %1 and %2 more</source>
        <translation>Omitidos: %1 y %2 más</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitidos: %1</translation>
    </message>
</context>
<context>
    <name>RepeaterDatabase</name>
    <message>
        <source>imported %1, skipped %2</source>
        <translation>importados %1, omitidos %2</translation>
    </message>
    <message>
        <source>Parsing the database</source>
        <translation>Analizando la base de datos</translation>
    </message>
    <message>
        <source>%1; this list would make it hold more. Nothing was imported.</source>
        <translation>%1; esta lista haría que contuviera más. No se importó nada.</translation>
    </message>
    <message>
        <source>Sorting the new repeaters</source>
        <translation>Ordenando los repetidores nuevos</translation>
    </message>
    <message>
        <source>Adding the new repeaters into the database</source>
        <translation>Añadiendo los repetidores nuevos a la base de datos</translation>
    </message>
    <message>
        <source>repeater ID %1 out of range</source>
        <translation>ID de repetidor %1 fuera de rango</translation>
    </message>
    <message>
        <source>unterminated text in repeater %1</source>
        <translation>texto sin terminar en el repetidor %1</translation>
    </message>
    <message>
        <source>negative frequency in repeater %1</source>
        <translation>frecuencia negativa en el repetidor %1</translation>
    </message>
    <message>
        <source>colour code out of range in repeater %1</source>
        <translation>código de color fuera de rango en el repetidor %1</translation>
    </message>
    <message>
        <source>offset out of range in repeater %1</source>
        <translation>desplazamiento fuera de rango en el repetidor %1</translation>
    </message>
    <message>
        <source>negative map value in repeater %1</source>
        <translation>valor de mapa negativo en el repetidor %1</translation>
    </message>
    <message>
        <source>coordinates out of range in repeater %1</source>
        <translation>coordenadas fuera de rango en el repetidor %1</translation>
    </message>
    <message>
        <source>repeater IDs not ascending and unique</source>
        <translation>los ID de repetidor no son ascendentes y únicos</translation>
    </message>
    <message>
        <source>shorter than its header</source>
        <translation>más corto que su cabecera</translation>
    </message>
    <message>
        <source>larger than 1 GiB</source>
        <translation>mayor de 1 GiB</translation>
    </message>
    <message>
        <source>read failed</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>not a repeater cache file</source>
        <translation>no es un archivo de caché de repetidores</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>suma de comprobación de la cabecera</translation>
    </message>
    <message>
        <source>size field does not match the entry count</source>
        <translation>el campo de tamaño no coincide con el número de entradas</translation>
    </message>
    <message>
        <source>too many entries</source>
        <translation>demasiadas entradas</translation>
    </message>
    <message>
        <source>file size does not match the entry count</source>
        <translation>el tamaño del archivo no coincide con el número de entradas</translation>
    </message>
    <message>
        <source>stored block size does not match the file</source>
        <translation>el tamaño de bloque almacenado no coincide con el archivo</translation>
    </message>
    <message>
        <source>compressed block too small for the entry count</source>
        <translation>bloque comprimido demasiado pequeño para el número de entradas</translation>
    </message>
    <message>
        <source>compressed block too large</source>
        <translation>bloque comprimido demasiado grande</translation>
    </message>
    <message>
        <source>compressed block checksum</source>
        <translation>suma de comprobación del bloque comprimido</translation>
    </message>
    <message>
        <source>unknown storage type %1</source>
        <translation>tipo de almacenamiento desconocido %1</translation>
    </message>
    <message>
        <source>compressed block does not unpack to the entries</source>
        <translation>el bloque comprimido no se descomprime en las entradas</translation>
    </message>
    <message>
        <source>entry checksum</source>
        <translation>suma de comprobación de la entrada</translation>
    </message>
    <message>
        <source>The repeater database holds at most %1 repeaters, as many as its cache file (at most 1 GiB) can keep</source>
        <translation>La base de datos de repetidores admite como máximo %1 repetidores, tantos como puede guardar su archivo de caché (como máximo 1 GiB)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Could not save the repeater database to %1</source>
        <translation>No se pudo guardar la base de datos de repetidores en %1</translation>
    </message>
</context>
<context>
    <name>RepeaterDownload</name>
    <message>
        <source>Download failed. %1: %2</source>
        <translation>Error en la descarga. %1: %2</translation>
    </message>
    <message>
        <source>Download failed. %1 holds no repeater list (%2)</source>
        <translation>Error en la descarga. %1 no contiene ninguna lista de repetidores (%2)</translation>
    </message>
    <message>
        <source>Could not save the downloaded data to %1</source>
        <translation>No se pudieron guardar los datos descargados en %1</translation>
    </message>
</context>
<context>
    <name>RxGroupBlock</name>
    <message>
        <source>Delete the group ? </source>
        <translation>¿Eliminar el grupo? </translation>
    </message>
</context>
<context>
    <name>ScanListBlock</name>
    <message>
        <source>Delete the scan list ? </source>
        <translation>¿Eliminar la lista de escaneo? </translation>
    </message>
</context>
<context>
    <name>SettingTable</name>
    <message>
        <source>Power-On-Password must be 8 characters in length, or empty</source>
        <translation>La contraseña de encendido debe tener 8 caracteres o estar vacía</translation>
    </message>
    <message>
        <source>Power-On password must be 8 characters in length, or empty</source>
        <translation>La contraseña de encendido debe tener 8 caracteres o estar vacía</translation>
    </message>
    <message>
        <source>Radio-Program password must be 8 characters in length, or empty</source>
        <translation>La contraseña de programación de la radio debe tener 8 caracteres o estar vacía</translation>
    </message>
    <message>
        <source>%1, or the stored number as 0x..</source>
        <translation>%1, o el número almacenado como 0x..</translation>
    </message>
    <message>
        <source>one of %1 (or the stored code)</source>
        <translation>uno de %1 (o el código almacenado)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>&quot;%1&quot; o &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>a number from 0 to 16777215</source>
        <translation>un número de 0 a 16777215</translation>
    </message>
    <message>
        <source>at most %1 ASCII characters (space to ~)</source>
        <translation>como máximo %1 caracteres ASCII (del espacio a ~)</translation>
    </message>
    <message>
        <source>exactly 8 digits, or empty for none</source>
        <translation>exactamente 8 dígitos, o vacío para ninguna</translation>
    </message>
    <message>
        <source>at most 8 digits, or empty for none</source>
        <translation>como máximo 8 dígitos, o vacío para ninguna</translation>
    </message>
    <message>
        <source>%1: no codeplug</source>
        <translation>%1: no hay codeplug</translation>
    </message>
    <message>
        <source>%1: not a setting of this radio model</source>
        <translation>%1: no es un ajuste de este modelo de radio</translation>
    </message>
    <message>
        <source>%1: shown read-only for this radio model</source>
        <translation>%1: solo lectura en este modelo de radio</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not accepted; give %3</source>
        <translation>%1: no se acepta &quot;%2&quot;; indique %3</translation>
    </message>
    <message>
        <source>%1: %2 clamped to %3</source>
        <translation>%1: %2 limitado a %3</translation>
    </message>
</context>
<context>
    <name>TextMessageBlock</name>
    <message>
        <source>Delete the text message ? </source>
        <translation>¿Eliminar el mensaje de texto? </translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>%1 of %2 entries fit in the radio&apos;s %3</source>
        <translation>%1 de %2 entradas caben en la radio (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 entries fit in the radio&apos;s user database (at most %3)</source>
        <translation>%1 de %2 entradas caben en la base de datos de usuarios de la radio (como máximo %3)</translation>
    </message>
</context>
<context>
    <name>varnholt::AddToChannelsDialog</name>
    <message>
        <source>Add to channels</source>
        <translation>Añadir a canales</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Also put the new channels into a new zone of this name (leave empty for none)</source>
        <translation>Poner también los canales nuevos en una zona nueva con este nombre (déjelo vacío para no crearla)</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Zona nueva</translation>
    </message>
    <message>
        <source>The transmit contact of every new channel</source>
        <translation>El contacto de transmisión de cada canal nuevo</translation>
    </message>
    <message>
        <source>Tx contact</source>
        <translation>Contacto TX</translation>
    </message>
    <message>
        <source>The receive group list of every new channel</source>
        <translation>La lista de grupos de recepción de cada canal nuevo</translation>
    </message>
    <message>
        <source>Rx group list</source>
        <translation>Lista de grupos RX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Add the selected repeater to the channels list (time slots 1 and 2) ?</source>
        <translation>¿Añadir el repetidor seleccionado a la lista de canales (ranuras de tiempo 1 y 2)?</translation>
    </message>
    <message>
        <source>Add the %1 selected repeaters to the channels list (time slots 1 and 2) ?</source>
        <translation>¿Añadir los %1 repetidores seleccionados a la lista de canales (ranuras de tiempo 1 y 2)?</translation>
    </message>
</context>
<context>
    <name>varnholt::BasicPage</name>
    <message>
        <source>Basic radio information </source>
        <translation>Información básica de la radio </translation>
    </message>
    <message>
        <source>The radio&apos;s frequency range as stored in the codeplug</source>
        <translation>El rango de frecuencias de la radio tal como está guardado en el codeplug</translation>
    </message>
    <message>
        <source>Model </source>
        <translation>Modelo </translation>
    </message>
    <message>
        <source>Frequency range A </source>
        <translation>Rango de frecuencias A </translation>
    </message>
    <message>
        <source>Frequency range B </source>
        <translation>Rango de frecuencias B </translation>
    </message>
    <message>
        <source>Serial number </source>
        <translation>Número de serie </translation>
    </message>
    <message>
        <source>Last programmed </source>
        <translation>Última programación </translation>
    </message>
    <message>
        <source>CPS software version </source>
        <translation>Versión del software CPS </translation>
    </message>
    <message>
        <source>Hardware version </source>
        <translation>Versión de hardware </translation>
    </message>
    <message>
        <source>MCU version </source>
        <translation>Versión de MCU </translation>
    </message>
    <message>
        <source>Device ID </source>
        <translation>ID del dispositivo </translation>
    </message>
    <message>
        <source>Change frequency range %1 to %2?

Channels outside the new band will not move: </source>
        <translation>¿Cambiar el rango de frecuencias %1 a %2?

Los canales fuera de la banda nueva no se moverán: </translation>
    </message>
    <message>
        <source>none of them lies outside the radio&apos;s bands then.</source>
        <translation>ninguno quedará fuera de las bandas de la radio.</translation>
    </message>
    <message>
        <source>1 channel will lie outside the radio&apos;s bands and keep its frequencies until you change them.</source>
        <translation>1 canal quedará fuera de las bandas de la radio y conservará sus frecuencias hasta que usted las cambie.</translation>
    </message>
    <message>
        <source>%1 channels will lie outside the radio&apos;s bands and keep their frequencies until you change them.</source>
        <translation>%1 canales quedarán fuera de las bandas de la radio y conservarán sus frecuencias hasta que usted las cambie.</translation>
    </message>
</context>
<context>
    <name>varnholt::ButtonsPage</name>
    <message>
        <source>Buttons </source>
        <translation>Botones </translation>
    </message>
    <message>
        <source>Short Press</source>
        <translation>Pulsación corta</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>Pulsación larga</translation>
    </message>
    <message>
        <source>The required time for your side button long presses</source>
        <translation>El tiempo necesario para una pulsación larga de los botones laterales</translation>
    </message>
    <message>
        <source>One Touch Access </source>
        <translation>Acceso de un toque </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo de llamada</translation>
    </message>
    <message>
        <source>Message / DTMF Encode</source>
        <translation>Mensaje / código DTMF</translation>
    </message>
    <message>
        <source>Number Key Quick Contact Access </source>
        <translation>Acceso rápido a contactos con teclas numéricas </translation>
    </message>
    <message>
        <source>Num Key</source>
        <translation>Tecla núm.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>DTMF-%1</source>
        <translation>DTMF-%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>varnholt::ChannelRecordEditor</name>
    <message>
        <source> Mode </source>
        <translation> Modo </translation>
    </message>
    <message>
        <source> Analogue Bandwidth </source>
        <translation> Ancho de banda analógico </translation>
    </message>
    <message>
        <source> Tx Power </source>
        <translation> Potencia TX </translation>
    </message>
    <message>
        <source>Analogue Squelch </source>
        <translation>Silenciador analógico </translation>
    </message>
    <message>
        <source> Rx Relative Frequency </source>
        <translation> Frecuencia relativa RX </translation>
    </message>
    <message>
        <source> Tx Relative Frequency </source>
        <translation> Frecuencia relativa TX </translation>
    </message>
    <message>
        <source>Copy Rx Frequency to Tx Frequency </source>
        <translation>Copiar la frecuencia RX a la frecuencia TX </translation>
    </message>
    <message>
        <source>Copy Tx Frequency to Rx Frequency </source>
        <translation>Copiar la frecuencia TX a la frecuencia RX </translation>
    </message>
    <message>
        <source>Swap Rx and Tx Frequencies </source>
        <translation>Intercambiar las frecuencias RX y TX </translation>
    </message>
    <message>
        <source>Rx Freq (MHz) </source>
        <translation>Frec. RX (MHz) </translation>
    </message>
    <message>
        <source>Tx Freq (MHz) </source>
        <translation>Frec. TX (MHz) </translation>
    </message>
    <message>
        <source>Offset Freq (MHz) </source>
        <translation>Desplazamiento (MHz) </translation>
    </message>
    <message>
        <source>Tx allow rule/condition</source>
        <translation>Regla/condición para permitir la TX</translation>
    </message>
    <message>
        <source>Admit Criteria </source>
        <translation>Criterio de admisión </translation>
    </message>
    <message>
        <source>Frequency Step </source>
        <translation>Paso de frecuencia </translation>
    </message>
    <message>
        <source>Scan List </source>
        <translation>Lista de escaneo </translation>
    </message>
    <message>
        <source>Tx Time Out </source>
        <translation>Tiempo máximo TX </translation>
    </message>
    <message>
        <source>How long before the radio stops transmitting after you press and hold the PTT button </source>
        <translation>Cuánto tiempo transmite la radio antes de cortar mientras mantiene pulsado el PTT </translation>
    </message>
    <message>
        <source>Tx Time Out Rekey Delay </source>
        <translation>Retardo tras tiempo máximo TX </translation>
    </message>
    <message>
        <source>Talk Around </source>
        <translation>Modo directo </translation>
    </message>
    <message>
        <source>Radio switches to transmitting on your Rx freq if the repeater is out of range</source>
        <translation>La radio pasa a transmitir en su frecuencia de RX si el repetidor está fuera de alcance</translation>
    </message>
    <message>
        <source>Disable PTT </source>
        <translation>Desactivar PTT </translation>
    </message>
    <message>
        <source>Disables the PTT </source>
        <translation>Desactiva el PTT </translation>
    </message>
    <message>
        <source>VOX </source>
        <translation>VOX </translation>
    </message>
    <message>
        <source>Voice Operated Transmission</source>
        <translation>Transmisión activada por voz</translation>
    </message>
    <message>
        <source>Lone Worker</source>
        <translation>Trabajador solitario</translation>
    </message>
    <message>
        <source>Enables lone worker mode </source>
        <translation>Activa el modo trabajador solitario </translation>
    </message>
    <message>
        <source>Auto Scan </source>
        <translation>Escaneo automático </translation>
    </message>
    <message>
        <source> Digital </source>
        <translation> Digital </translation>
    </message>
    <message>
        <source>Tx GPS Info </source>
        <translation>Info GPS TX </translation>
    </message>
    <message>
        <source>Rx GPS Info </source>
        <translation>Info GPS RX </translation>
    </message>
    <message>
        <source>Compressed UDP Data Header </source>
        <translation>Cabecera de datos UDP comprimida </translation>
    </message>
    <message>
        <source>Emergency Alarm Ack </source>
        <translation>Acuse de alarma de emergencia </translation>
    </message>
    <message>
        <source>Private Call Confirmed </source>
        <translation>Llamada privada confirmada </translation>
    </message>
    <message>
        <source>Data Call Confirmed </source>
        <translation>Llamada de datos confirmada </translation>
    </message>
    <message>
        <source>In Call Criteria </source>
        <translation>Criterio en llamada </translation>
    </message>
    <message>
        <source>Emergency System </source>
        <translation>Sistema de emergencia </translation>
    </message>
    <message>
        <source>Voice Encryption </source>
        <translation>Cifrado de voz </translation>
    </message>
    <message>
        <source>DCDM Switch </source>
        <translation>Conmutador DCDM </translation>
    </message>
    <message>
        <source>GPS System </source>
        <translation>Sistema GPS </translation>
    </message>
    <message>
        <source>Tx Contact Destination </source>
        <translation>Contacto de destino TX </translation>
    </message>
    <message>
        <source>Rx Group List </source>
        <translation>Lista de grupos RX </translation>
    </message>
    <message>
        <source>Colour Code </source>
        <translation>Código de color </translation>
    </message>
    <message>
        <source>Time Slot </source>
        <translation>Ranura de tiempo </translation>
    </message>
    <message>
        <source> Analogue </source>
        <translation> Analógico </translation>
    </message>
    <message>
        <source>Rx CTCSS / CDCSS </source>
        <translation>CTCSS / CDCSS RX </translation>
    </message>
    <message>
        <source>Tx CTCSS / CDCSS </source>
        <translation>CTCSS / CDCSS TX </translation>
    </message>
    <message>
        <source>CTCSS Tail Reversal </source>
        <translation>Inversión de cola CTCSS </translation>
    </message>
    <message>
        <source>Non-QT/DQT Turn Off Freq </source>
        <translation>Frec. de apagado sin QT/DQT </translation>
    </message>
    <message>
        <source>Rx Signalling System </source>
        <translation>Sistema de señalización RX </translation>
    </message>
    <message>
        <source>Tx Signalling System </source>
        <translation>Sistema de señalización TX </translation>
    </message>
    <message>
        <source>Reverse Burst </source>
        <translation>Ráfaga inversa </translation>
    </message>
    <message>
        <source>Sends a short trailing 180deg out of phase CTCSS burst  to quickly close the receiving ends squelch </source>
        <translation>Envía al final una breve ráfaga CTCSS desfasada 180°  para cerrar rápido el silenciador del receptor </translation>
    </message>
    <message>
        <source>Display PTT ID</source>
        <translation>Mostrar PTT ID</translation>
    </message>
    <message>
        <source>Decode %1 </source>
        <translation>Decodificar %1 </translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands: %2 MHz was stored instead</source>
        <translation>%1 MHz está fuera de las bandas de la radio: se guardó %2 MHz en su lugar</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>How long you have to wait after the above Tx time out occurred before once again using the PTT button</source>
        <translation>Tiempo de espera, tras agotarse el tiempo límite de Tx anterior, antes de poder volver a usar el botón PTT</translation>
    </message>
    <message>
        <source>Automatically starts scanning when this channel is selected</source>
        <translation>Inicia el escaneo automáticamente al seleccionar este canal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Infinite </source>
        <translation>Infinito </translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Off </source>
        <translation>Apagado </translation>
    </message>
    <message>
        <source>DTMF %1 </source>
        <translation>DTMF %1 </translation>
    </message>
    <message>
        <source>None </source>
        <translation>Ninguno </translation>
    </message>
    <message>
        <source>Basic %1 </source>
        <translation>Básico %1 </translation>
    </message>
    <message>
        <source>Enhanced %1 </source>
        <translation>Mejorado %1 </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Hard </source>
        <translation>Estricto </translation>
    </message>
    <message>
        <source>Normal </source>
        <translation>Normal </translation>
    </message>
    <message>
        <source>%1 deg </source>
        <translation>%1 grados </translation>
    </message>
    <message>
        <source>Silent </source>
        <translation>Silencioso </translation>
    </message>
    <message>
        <source>Always </source>
        <translation>Siempre </translation>
    </message>
    <message>
        <source>Follow Admit Criteria </source>
        <translation>Según criterio de admisión </translation>
    </message>
    <message>
        <source>Tx Interrupt </source>
        <translation>Interrupción Tx </translation>
    </message>
    <message>
        <source>Leader </source>
        <translation>Líder </translation>
    </message>
    <message>
        <source>MS </source>
        <translation>MS </translation>
    </message>
    <message>
        <source>Channel Free </source>
        <translation>Canal libre </translation>
    </message>
    <message>
        <source>Correct CTCSS / CDCSS </source>
        <translation>CTCSS / CDCSS correcto </translation>
    </message>
</context>
<context>
    <name>varnholt::ChannelsPage</name>
    <message>
        <source>Chan</source>
        <translation>Can.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>RX MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>TX MHz</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Contact / group list</source>
        <translation>Contacto / lista RX</translation>
    </message>
    <message>
        <source>Click a column to sort the list by it; &quot;Chan&quot; is the channel order</source>
        <translation>Haga clic en una columna para ordenar la lista por ella; &quot;Can.&quot; es el orden de los canales</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a channel after the last one</source>
        <translation>Añadir un canal después del último</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert a channel before the selected one</source>
        <translation>Insertar un canal antes del seleccionado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected channels</source>
        <translation>Eliminar los canales seleccionados</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Subir la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Bajar la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Move entry up by 10 places</source>
        <translation>Subir la entrada 10 lugares</translation>
    </message>
    <message>
        <source>Move entry down by 10 places</source>
        <translation>Bajar la entrada 10 lugares</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import channels from a CSV file</source>
        <translation>Importar canales desde un archivo CSV</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export the channels to a CSV file</source>
        <translation>Exportar los canales a un archivo CSV</translation>
    </message>
    <message>
        <source>Filter channel list</source>
        <translation>Filtrar la lista de canales</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Select all analogue channels</source>
        <translation>Seleccionar todos los canales analógicos</translation>
    </message>
    <message>
        <source>Select all digital channels </source>
        <translation>Seleccionar todos los canales digitales </translation>
    </message>
    <message>
        <source>Moving works in channel order: click &quot;Chan&quot; to sort by channel number</source>
        <translation>Solo se puede mover en el orden de canales: haga clic en &quot;Can.&quot; para ordenar por número de canal</translation>
    </message>
    <message>
        <source>Export channels</source>
        <translation>Exportar canales</translation>
    </message>
    <message>
        <source>Import channels</source>
        <translation>Importar canales</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>Modo %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>varnholt::CheckDialog</name>
    <message>
        <source>Check codeplug</source>
        <translation>Comprobar codeplug</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Incidencia</translation>
    </message>
    <message>
        <source>Double-click a finding to go to its page and record.</source>
        <translation>Haga doble clic en una incidencia para ir a su página y registro.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Slot %1 holds no codeplug.</source>
        <translation>La posición %1 no contiene ningún codeplug.</translation>
    </message>
    <message>
        <source>Slot %1: nothing found that the radio would trip over.</source>
        <translation>Posición %1: no se encontró nada que pueda causar problemas a la radio.</translation>
    </message>
    <message>
        <source>Slot %1: %2 error(s), %3 warning(s). A write with errors asks first.</source>
        <translation>Posición %1: %2 error(es), %3 aviso(s). Si hay errores, se pedirá confirmación antes de escribir.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>page: finding</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The codeplug check found 1 error the radio may trip over:
%1</source>
        <translation>La comprobación del codeplug encontró 1 error que puede causar problemas en la radio:
%1</translation>
    </message>
    <message>
        <source>The codeplug check found %1 errors the radio may trip over:
%2</source>
        <translation>La comprobación del codeplug encontró %1 errores que pueden causar problemas en la radio:
%2</translation>
    </message>
    <message>
        <source>
... and %1 more (Check codeplug lists them all).</source>
        <translation>
... y %1 más (Comprobar codeplug los muestra todos).</translation>
    </message>
    <message>
        <source>

Write the codeplug to the radio anyway ?</source>
        <translation>

¿Escribir el codeplug en la radio de todos modos?</translation>
    </message>
</context>
<context>
    <name>varnholt::ColumnChooser</name>
    <message>
        <source>Right-click a column caption to choose the columns shown</source>
        <translation>Haga clic derecho en el título de una columna para elegir las columnas mostradas</translation>
    </message>
</context>
<context>
    <name>varnholt::CompareDialog</name>
    <message>
        <source>Compare codeplugs</source>
        <translation>Comparar codeplugs</translation>
    </message>
    <message>
        <source>&amp;Block </source>
        <translation>&amp;Bloque </translation>
    </message>
    <message>
        <source>Double-click a difference to go to its page and record.</source>
        <translation>Haga doble clic en una diferencia para ir a su página y registro.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same codeplug.</source>
        <translation>%1 y %2 contienen el mismo codeplug.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s) between %1 and %2.</source>
        <translation>
            <numerusform>%n diferencia entre %1 y %2.</numerusform>
            <numerusform>%n diferencias entre %1 y %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>All blocks</source>
        <translation>Todos los bloques</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(añadido)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(eliminado)</translation>
    </message>
    <message>
        <source>(position)</source>
        <translation>(posición)</translation>
    </message>
    <message>
        <source>%1 (added)</source>
        <translation>%1 (añadido)</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (eliminado)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
</context>
<context>
    <name>varnholt::ContactsPage</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter contact list</source>
        <translation>Filtrar la lista de contactos</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>DMR ID</source>
        <translation>ID DMR</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rx Tone</source>
        <translation>Tono RX</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a new contact after the last one</source>
        <translation>Añadir un contacto nuevo después del último</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert a new contact before the selected one</source>
        <translation>Insertar un contacto nuevo antes del seleccionado</translation>
    </message>
    <message>
        <source>Delete contacts</source>
        <translation>Eliminar contactos</translation>
    </message>
    <message>
        <source>Delete the selected contacts</source>
        <translation>Eliminar los contactos seleccionados</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Subir la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Move entry up by 10 places</source>
        <translation>Subir la entrada 10 lugares</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Bajar la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Move entry down by 10 places</source>
        <translation>Bajar la entrada 10 lugares</translation>
    </message>
    <message>
        <source>Import contacts..</source>
        <translation>Importar contactos..</translation>
    </message>
    <message>
        <source>Import contacts from a file</source>
        <translation>Importar contactos desde un archivo</translation>
    </message>
    <message>
        <source>Export contacts..</source>
        <translation>Exportar contactos..</translation>
    </message>
    <message>
        <source>Export the contacts to a file</source>
        <translation>Exportar los contactos a un archivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set Selected to Group Call</source>
        <translation>Cambiar selección a llamada de grupo</translation>
    </message>
    <message>
        <source>Set Selected to Private Call</source>
        <translation>Cambiar selección a llamada privada</translation>
    </message>
    <message>
        <source>Set Selected to All Call</source>
        <translation>Cambiar selección a llamada a todos</translation>
    </message>
    <message>
        <source>Set Selected to No Rx Tone</source>
        <translation>Cambiar selección a sin tono RX</translation>
    </message>
    <message>
        <source>Set Selected to Rx Tone</source>
        <translation>Cambiar selección a tono RX</translation>
    </message>
    <message>
        <source>Move Selected Up</source>
        <translation>Subir selección</translation>
    </message>
    <message>
        <source>Move Selected Down</source>
        <translation>Bajar selección</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>varnholt::DmrIdBrowser</name>
    <message>
        <source>Download (HTTPS)</source>
        <translation>Descargar (HTTPS)</translation>
    </message>
    <message>
        <source>Download DMR ID database (using HTTPS) </source>
        <translation>Descargar la base de datos de ID DMR (por HTTPS) </translation>
    </message>
    <message>
        <source>Download (HTTP)</source>
        <translation>Descargar (HTTP)</translation>
    </message>
    <message>
        <source>Download DMR ID database (using HTTP) </source>
        <translation>Descargar la base de datos de ID DMR (por HTTP) </translation>
    </message>
    <message>
        <source>Update Last Heard</source>
        <translation>Actualizar escuchados</translation>
    </message>
    <message>
        <source>Downloads a DMR last heard list </source>
        <translation>Descarga una lista DMR de escuchados recientemente </translation>
    </message>
    <message>
        <source>Import database..</source>
        <translation>Importar base de datos..</translation>
    </message>
    <message>
        <source>Import the DMR ID database or the last heard list from a .CSV file </source>
        <translation>Importar la base de datos de ID DMR o la lista de escuchados recientemente desde un archivo .CSV </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>Show the entries of one country</source>
        <translation>Mostrar las entradas de un país</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search the DMR ID database (ID, call sign, name, place)</source>
        <translation>Buscar en la base de datos de ID DMR (ID, indicativo, nombre, lugar)</translation>
    </message>
    <message>
        <source>Delete from database</source>
        <translation>Eliminar de la base de datos</translation>
    </message>
    <message>
        <source>Delete the selected entries from the database</source>
        <translation>Eliminar de la base de datos las entradas seleccionadas</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <source>Add the selected entries to the contacts</source>
        <translation>Añadir las entradas seleccionadas a los contactos</translation>
    </message>
    <message>
        <source>Add selected to contacts</source>
        <translation>Añadir selección a contactos</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Import DMR ID database</source>
        <translation>Importar base de datos de ID DMR</translation>
    </message>
    <message>
        <source>Database files (*.csv *.json *.txt);;All files (*)</source>
        <translation>Archivos de base de datos (*.csv *.json *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Downloading .. %1</source>
        <translation>Descargando .. %1</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Todos </translation>
    </message>
    <message>
        <source>Loading the DMR ID database %1</source>
        <translation>Cargando la base de datos de ID DMR %1</translation>
    </message>
    <message>
        <source>Building the country list</source>
        <translation>Creando la lista de países</translation>
    </message>
    <message>
        <source>No download address is set for this database; see the Settings window.</source>
        <translation>No hay ninguna dirección de descarga configurada para esta base de datos; consulte la ventana Ajustes.</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>There is no data folder to keep the DMR ID database in.</source>
        <translation>No hay ninguna carpeta de datos donde guardar la base de datos de ID DMR.</translation>
    </message>
    <message>
        <source>No DMR ID was taken from the file (%1); the database is unchanged.</source>
        <translation>No se tomó ningún ID DMR del archivo (%1); la base de datos no ha cambiado.</translation>
    </message>
    <message>
        <source>The contact table is full: %1 of %2 entries were added.</source>
        <translation>La tabla de contactos está llena: se añadieron %1 de %2 entradas.</translation>
    </message>
    <message>
        <source>Deleting the selected database entries</source>
        <translation>Eliminando las entradas seleccionadas de la base de datos</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Cargando ..</translation>
    </message>
</context>
<context>
    <name>varnholt::DocumentCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Export codeplug document..</source>
        <translation>Exportar documento de codeplug..</translation>
    </message>
    <message>
        <source>Import codeplug document..</source>
        <translation>Importar documento de codeplug..</translation>
    </message>
    <message>
        <source>Convert to model..</source>
        <translation>Convertir a modelo..</translation>
    </message>
    <message>
        <source>Compare with..</source>
        <translation>Comparar con..</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>No exportado</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Model of the document</source>
        <translation>Modelo del documento</translation>
    </message>
    <message>
        <source>Imported %1 into slot %2</source>
        <translation>%1 importado en la posición %2</translation>
    </message>
    <message>
        <source>Convert to model</source>
        <translation>Convertir a modelo</translation>
    </message>
    <message>
        <source>Converted to %1 into slot %2</source>
        <translation>Convertido a %1 en la posición %2</translation>
    </message>
    <message>
        <source>Converted to %1</source>
        <translation>Convertido a %1</translation>
    </message>
    <message>
        <source>%1 was converted to the %2 into slot %3 with nothing left out.</source>
        <translation>%1 se convirtió al %2 en la posición %3 sin omitir nada.</translation>
    </message>
    <message>
        <source>Import codeplug document</source>
        <translation>Importar documento de codeplug</translation>
    </message>
    <message>
        <source>Codeplug documents (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Documentos de codeplug (*.yaml *.yml *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export codeplug document</source>
        <translation>Exportar documento de codeplug</translation>
    </message>
    <message>
        <source>YAML documents (*.yaml *.yml);;JSON documents (*.json)</source>
        <translation>Documentos YAML (*.yaml *.yml);;Documentos JSON (*.json)</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Compare the codeplug with</source>
        <translation>Comparar el codeplug con</translation>
    </message>
    <message>
        <source>Slot %1 (%2, %3)</source>
        <comment>slot number (file name, model)</comment>
        <translation>Posición %1 (%2, %3)</translation>
    </message>
    <message>
        <source>All four slots hold a codeplug.

Close one to make room, then try again.</source>
        <translation>Las cuatro posiciones contienen un codeplug.

Cierre uno para liberar espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to set codeplug .. </source>
        <translation>No se pudo establecer el codeplug .. </translation>
    </message>
    <message>
        <source>Could not write the document

%1</source>
        <translation>No se pudo escribir el documento

%1</translation>
    </message>
    <message>
        <source>Could not read the document

%1</source>
        <translation>No se pudo leer el documento

%1</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... y %1 más</translation>
    </message>
    <message>
        <source>The document could not be imported; nothing was changed.
%1</source>
        <translation>No se pudo importar el documento; no se cambió nada.
%1</translation>
    </message>
    <message>
        <source>The codeplug could not be converted: %1</source>
        <translation>No se pudo convertir el codeplug: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 was converted to the %2 into slot %3. Not carried (%n):</source>
        <translation>
            <numerusform>%1 se convirtió al %2 en la posición %3. Elemento no trasladado (%n):</numerusform>
            <numerusform>%1 se convirtió al %2 en la posición %3. Elementos no trasladados (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a second codeplug in another slot to compare it with this one.</source>
        <translation>Abra un segundo codeplug en otra posición para compararlo con este.</translation>
    </message>
</context>
<context>
    <name>varnholt::DtmfPage</name>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>DTMF Side Tone</source>
        <translation>Tono local DTMF</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>Group Code</source>
        <translation>Código de grupo</translation>
    </message>
    <message>
        <source>Next Sequence</source>
        <translation>Secuencia siguiente</translation>
    </message>
    <message>
        <source>Auto Reset Time</source>
        <translation>Tiempo de autorreinicio</translation>
    </message>
    <message>
        <source>KeyUp Encode</source>
        <translation>Codif. KeyUp</translation>
    </message>
    <message>
        <source>KeyDown Encode</source>
        <translation>Codif. KeyDown</translation>
    </message>
    <message>
        <source>1st Digit Delay</source>
        <translation>Retardo 1.er dígito</translation>
    </message>
    <message>
        <source>1st Digit Time</source>
        <translation>Tiempo 1.er dígito</translation>
    </message>
    <message>
        <source>Digit Duration Time</source>
        <translation>Duración de dígito</translation>
    </message>
    <message>
        <source>Digit Interval Time</source>
        <translation>Intervalo entre dígitos</translation>
    </message>
    <message>
        <source>*# Digit Time</source>
        <translation>Tiempo dígitos *#</translation>
    </message>
    <message>
        <source>D Key Assignment</source>
        <translation>Asignación tecla D</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Response Type</source>
        <translation>Tipo de respuesta</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Tipo de decodificación</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Acuse</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Canal retorno</translation>
    </message>
    <message>
        <source>DTMF ID</source>
        <translation>ID DTMF</translation>
    </message>
    <message>
        <source>Ack Delay Time</source>
        <translation>Retardo de acuse</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodificación</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>varnholt::EmergencySystemsPage</name>
    <message>
        <source>Digi Emergency Systems</source>
        <translation>Sistemas de emergencia digitales</translation>
    </message>
    <message>
        <source>Remote Monitor Duration </source>
        <translation>Duración de monitorización remota </translation>
    </message>
    <message>
        <source>Remote Sync Wakeup Tx Timeout </source>
        <translation>Tiempo máx. TX de activación sinc. remota </translation>
    </message>
    <message>
        <source>Tx Wakeup Message Limit </source>
        <translation>Límite de mensajes TX de activación </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Tipo alarma</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Modo alarma</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Canal retorno</translation>
    </message>
    <message>
        <source>Impolite Replies</source>
        <translation>Reint. descorteses</translation>
    </message>
    <message>
        <source>Polite Retries</source>
        <translation>Reint. corteses</translation>
    </message>
    <message>
        <source>Hot Mic Duration</source>
        <translation>Micro abierto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add an emergency system</source>
        <translation>Añadir un sistema de emergencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert an emergency system before the selected one</source>
        <translation>Insertar un sistema de emergencia antes del seleccionado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected emergency systems</source>
        <translation>Eliminar los sistemas de emergencia seleccionados</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Subir la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Bajar la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Emergency Systems</source>
        <translation>Sistemas de emergencia</translation>
    </message>
    <message>
        <source>Radio Disable Decode </source>
        <translation>Decodificar desactivación de radio </translation>
    </message>
    <message>
        <source>Remote Monitor Decode </source>
        <translation>Decodificar monitor remoto </translation>
    </message>
    <message>
        <source>Emergency Remote Monitor Decode </source>
        <translation>Decodificar monitor remoto de emergencia </translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinito</translation>
    </message>
</context>
<context>
    <name>varnholt::GeneralPage</name>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Timers and Tones </source>
        <translation>Temporizadores y tonos </translation>
    </message>
    <message>
        <source>Passwords </source>
        <translation>Contraseñas </translation>
    </message>
    <message>
        <source>Dual Band </source>
        <translation>Doble banda </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>varnholt::GpsPage</name>
    <message>
        <source>GPS List </source>
        <translation>Lista GPS </translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Canal retorno</translation>
    </message>
    <message>
        <source>Default GPS Report Interval</source>
        <translation>Intervalo predet. de informe GPS</translation>
    </message>
    <message>
        <source>Destination Contact</source>
        <translation>Contacto de destino</translation>
    </message>
</context>
<context>
    <name>varnholt::GroupListsPage</name>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Contact Members</source>
        <translation>Contactos miembros</translation>
    </message>
    <message>
        <source>Available Contacts </source>
        <translation>Contactos disponibles </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>varnholt::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>This list of keyboard shortcuts</source>
        <translation>Esta lista de atajos de teclado</translation>
    </message>
    <message>
        <source>New codeplug (asks for the radio type)</source>
        <translation>Nuevo codeplug (pregunta el tipo de radio)</translation>
    </message>
    <message>
        <source>Open a codeplug file</source>
        <translation>Abrir un archivo de codeplug</translation>
    </message>
    <message>
        <source>Reload the codeplug file</source>
        <translation>Recargar el archivo de codeplug</translation>
    </message>
    <message>
        <source>Save the codeplug</source>
        <translation>Guardar el codeplug</translation>
    </message>
    <message>
        <source>Save the codeplug as</source>
        <translation>Guardar el codeplug como</translation>
    </message>
    <message>
        <source>Close the codeplug</source>
        <translation>Cerrar el codeplug</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Select codeplug slot 1, 2, 3 or 4</source>
        <translation>Seleccionar la posición de codeplug 1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation>Página siguiente o anterior</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cancel the edit in progress; else close the window</source>
        <translation>Cancelar la edición en curso; si no hay ninguna, cerrar la ventana</translation>
    </message>
    <message>
        <source>%1+underlined letter</source>
        <translation>%1+letra subrayada</translation>
    </message>
    <message>
        <source>The toolbar&apos;s commands: New, Open, Reload, Save, Save As, Close, Radio, Exit</source>
        <translation>Los comandos de la barra de herramientas: Nuevo, Abrir, Recargar, Guardar, Guardar como, Cerrar, Radio, Salir</translation>
    </message>
    <message>
        <source>%1, double click</source>
        <translation>%1, doble clic</translation>
    </message>
    <message>
        <source>Edit the name in place</source>
        <translation>Editar el nombre directamente</translation>
    </message>
    <message>
        <source>%1 / %2 in the name</source>
        <translation>%1 / %2 en el nombre</translation>
    </message>
    <message>
        <source>Keep / drop the edited name</source>
        <translation>Conservar / descartar el nombre editado</translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation>Eliminar los registros seleccionados</translation>
    </message>
    <message>
        <source>Move the selected records one place up or down (with Shift: ten places)</source>
        <translation>Mover los registros seleccionados un puesto arriba o abajo (con Mayús: diez puestos)</translation>
    </message>
    <message>
        <source>Copy the selected records</source>
        <translation>Copiar los registros seleccionados</translation>
    </message>
    <message>
        <source>Paste records</source>
        <translation>Pegar registros</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>%1+click, %2+click, drag</source>
        <translation>%1+clic, %2+clic, arrastrar</translation>
    </message>
    <message>
        <source>Select a range, add to the selection</source>
        <translation>Seleccionar un rango, añadir a la selección</translation>
    </message>
    <message>
        <source>Click on a column caption</source>
        <translation>Clic en el título de una columna</translation>
    </message>
    <message>
        <source>Sort by that column (Channels, Digi Contacts database, Digi Repeaters)</source>
        <translation>Ordenar por esa columna (Canales, base de datos de Contactos Digi, Repetidores Digi)</translation>
    </message>
    <message>
        <source>%1 in a search box</source>
        <translation>%1 en un cuadro de búsqueda</translation>
    </message>
    <message>
        <source>Search at once</source>
        <translation>Buscar de inmediato</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes them over USB, and fills contacts and channels from the DMR ID and repeater databases.&lt;/p&gt;&lt;p&gt;by Brenvik, %2, Qt %3&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Editor de codeplugs para las radios DMR de la familia MD-380: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 y TP660. Edita archivos de codeplug, los lee y escribe por USB y completa contactos y canales a partir de las bases de datos de ID DMR y de repetidores.&lt;/p&gt;&lt;p&gt;por Brenvik, %2, Qt %3&lt;/p&gt;&lt;p&gt;Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>varnholt::MainWindow</name>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new codeplug</source>
        <translation>Crear un codeplug nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Open a codeplug file</source>
        <translation>Abrir un archivo de codeplug</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Reload the codeplug file</source>
        <translation>Recargar el archivo de codeplug</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save to codeplug file</source>
        <translation>Guardar en el archivo de codeplug</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar c&amp;omo</translation>
    </message>
    <message>
        <source>Save to a different codeplug file</source>
        <translation>Guardar en otro archivo de codeplug</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the codeplug</source>
        <translation>Cerrar el codeplug</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Check codeplug: what the radio would trip over</source>
        <translation>Comprobar codeplug: lo que podría causar problemas a la radio</translation>
    </message>
    <message>
        <source>Rad&amp;io</source>
        <translation>Rad&amp;io</translation>
    </message>
    <message>
        <source>Read/Write directly from/to the radio </source>
        <translation>Leer/escribir directamente de/en la radio </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Program settings </source>
        <translation>Ajustes del programa </translation>
    </message>
    <message>
        <source>   E&amp;xit   </source>
        <translation>   &amp;Salir   </translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show decimal point as a Full Stop 0.00</source>
        <translation>Separador decimal: punto 0.00</translation>
    </message>
    <message>
        <source>Show decimal point as a Comma 0,00</source>
        <translation>Separador decimal: coma 0,00</translation>
    </message>
    <message>
        <source>Warning beep</source>
        <translation>Pitido de aviso</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Ventana de ajustes</translation>
    </message>
    <message>
        <source>Check codeplug</source>
        <translation>Comprobar codeplug</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About Varnholt</source>
        <translation>Acerca de Varnholt</translation>
    </message>
    <message>
        <source> Unsaved changes in slot %1 </source>
        <translation> Cambios sin guardar en la posición %1 </translation>
    </message>
    <message>
        <source> Unsaved changes in slots %1 </source>
        <translation> Cambios sin guardar en las posiciones %1 </translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file &lt;i&gt;%1&lt;/i&gt; could not be opened. Use &lt;b&gt;Reload&lt;/b&gt; to try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se pudo abrir el archivo &lt;i&gt;%1&lt;/i&gt;. Use &lt;b&gt;Recargar&lt;/b&gt; para intentarlo de nuevo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Slot %1: empty</source>
        <translation>Posición %1: vacía</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (no cargado)</translation>
    </message>
    <message>
        <source>Slot %1: new codeplug, not saved yet</source>
        <translation>Posición %1: codeplug nuevo, aún sin guardar</translation>
    </message>
    <message>
        <source>Greyed out: TP660 codeplugs are not read or written over USB.</source>
        <translation>Desactivado: los codeplugs de TP660 no se leen ni se escriben por USB.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>%1 already exists.

Replace it ?</source>
        <translation>%1 ya existe.

¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Digi Text Msg</source>
        <translation>Msj. texto Digi</translation>
    </message>
    <message>
        <source>Digi Voice Encryption</source>
        <translation>Cifrado de voz Digi</translation>
    </message>
    <message>
        <source>Digi Emergency Systems</source>
        <translation>Sistemas de emergencia Digi</translation>
    </message>
    <message>
        <source>Digi Contacts</source>
        <translation>Contactos Digi</translation>
    </message>
    <message>
        <source>Digi Repeaters</source>
        <translation>Repetidores Digi</translation>
    </message>
    <message>
        <source>Digi Rx Groups</source>
        <translation>Grupos Rx Digi</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Scan Lists</source>
        <translation>Listas de escaneo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>Open codeplug</source>
        <translation>Abrir codeplug</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;Raw radio memory (*.bin *.img);;All files (*)</source>
        <translation>Archivos de codeplug (*.rdt);;Memoria de radio sin procesar (*.bin *.img);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save codeplug as</source>
        <translation>Guardar codeplug como</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;.bin (raw radio memory) (*.bin);;Text export (*.ini);;All files (*)</source>
        <translation>Archivos de codeplug (*.rdt);;.bin (memoria de radio sin procesar) (*.bin);;Exportación de texto (*.ini);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:14pt&apos;&gt;Slot %1 holds no codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;New&lt;/b&gt; to start from a blank codeplug or &lt;b&gt;Open&lt;/b&gt; to load an .rdt file (or drop one on this window), or &lt;b&gt;Radio&lt;/b&gt; to read the codeplug of a radio.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:14pt&apos;&gt;La posición %1 no contiene ningún codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;Nuevo&lt;/b&gt; para empezar con un codeplug en blanco, &lt;b&gt;Abrir&lt;/b&gt; para cargar un archivo .rdt (o arrástrelo a esta ventana) o &lt;b&gt;Radio&lt;/b&gt; para leer el codeplug de una radio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The selected slot is empty: Read Codeplug fills it with the radio&apos;s codeplug.</source>
        <translation>La posición seleccionada está vacía: Leer codeplug la rellena con el codeplug de la radio.</translation>
    </message>
    <message>
        <source>%1 v%2 by Brenvik   compiled %3 %4  </source>
        <translation>%1 v%2 por Brenvik   compilado %3 %4  </translation>
    </message>
    <message>
        <source>%1: raw radio memory (262144 bytes), opened as an MD390 codeplug as a radio read would build it</source>
        <translation>%1: memoria de radio sin procesar (262144 bytes), abierta como codeplug MD390 tal como lo crearía una lectura de la radio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>file name: the names tidied</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; 1 file was not opened.</source>
        <translation>Solo se pueden abrir cuatro codeplugs a la vez; 1 archivo no se abrió.</translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; %1 files were not opened.</source>
        <translation>Solo se pueden abrir cuatro codeplugs a la vez; %1 archivos no se abrieron.</translation>
    </message>
    <message>
        <source>No codeplug to save</source>
        <translation>No hay ningún codeplug que guardar</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Text export saved as %1</source>
        <translation>Exportación de texto guardada como %1</translation>
    </message>
    <message>
        <source>Currently busy reading/writing with the radio. </source>
        <translation>Ocupado leyendo/escribiendo con la radio. </translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>¿Guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Could not open the code plug file ..

%1
The file does not exist.</source>
        <translation>No se pudo abrir el archivo de codeplug ..

%1
El archivo no existe.</translation>
    </message>
    <message>
        <source>the new codeplug in slot %1</source>
        <translation>el nuevo codeplug de la posición %1</translation>
    </message>
</context>
<context>
    <name>varnholt::MemberListPage</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a new entry after the last one</source>
        <translation>Añadir una entrada nueva después de la última</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert a new entry before the selected one</source>
        <translation>Insertar una entrada nueva antes de la seleccionada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Eliminar las entradas seleccionadas</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Subir la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Bajar la entrada 1 lugar</translation>
    </message>
    <message>
        <source>Add the selected entries to the members</source>
        <translation>Añadir las entradas seleccionadas a los miembros</translation>
    </message>
    <message>
        <source>Remove the selected members</source>
        <translation>Quitar los miembros seleccionados</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Desconocido %1</translation>
    </message>
</context>
<context>
    <name>varnholt::MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
</context>
<context>
    <name>varnholt::ModelPickerDialog</name>
    <message>
        <source>Select the radio type .. </source>
        <translation>Seleccione el tipo de radio .. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>varnholt::PrivacyKeysPage</name>
    <message>
        <source>Voice Encryption</source>
        <translation>Cifrado de voz</translation>
    </message>
    <message>
        <source>Basic Encryption Keys </source>
        <translation>Claves de cifrado básicas </translation>
    </message>
    <message>
        <source>Enhanced Encryption Keys </source>
        <translation>Claves de cifrado mejoradas </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
</context>
<context>
    <name>varnholt::ProgramRadioDialog</name>
    <message>
        <source>Write Firmware</source>
        <translation>Escribir firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.bin);;All files (*)</source>
        <translation>Archivos de firmware (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save SPI flash chip</source>
        <translation>Guardar chip flash SPI</translation>
    </message>
    <message>
        <source>Binary files (*.bin);;All files (*)</source>
        <translation>Archivos binarios (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Program Radio</source>
        <translation>Programar radio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Radio </source>
        <translation>Radio </translation>
    </message>
    <message>
        <source>Select the radio to read/write </source>
        <translation>Radio que se va a leer/escribir </translation>
    </message>
    <message>
        <source>Query the selected USB device </source>
        <translation>Consultar el dispositivo USB seleccionado </translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reboots the radio</source>
        <translation>Reinicia la radio</translation>
    </message>
    <message>
        <source>Read Firmware</source>
        <translation>Leer firmware</translation>
    </message>
    <message>
        <source>Read and save the current radios firmware</source>
        <translation>Leer y guardar el firmware actual de la radio</translation>
    </message>
    <message>
        <source>Read Codeplug</source>
        <translation>Leer codeplug</translation>
    </message>
    <message>
        <source>Read codeplug from the radio</source>
        <translation>Leer el codeplug de la radio</translation>
    </message>
    <message>
        <source>Read Flash Chip</source>
        <translation>Leer chip flash</translation>
    </message>
    <message>
        <source>Reads and saves the entire contents of the SPI flash chip</source>
        <translation>Lee y guarda todo el contenido del chip flash SPI</translation>
    </message>
    <message>
        <source>MD-380 and MD-390 only: a UV-class radio is refused before anything is erased.</source>
        <translation>Solo MD-380 y MD-390: una radio de clase UV se rechaza antes de borrar nada.</translation>
    </message>
    <message>
        <source>Erase User Database</source>
        <translation>Borrar BD usuarios</translation>
    </message>
    <message>
        <source>Erase the large user database</source>
        <translation>Borrar la gran base de datos de usuarios</translation>
    </message>
    <message>
        <source>Write new firmware to the radio</source>
        <translation>Escribir el firmware nuevo en la radio</translation>
    </message>
    <message>
        <source>Write Codeplug</source>
        <translation>Escribir codeplug</translation>
    </message>
    <message>
        <source>Write codeplug to the radio</source>
        <translation>Escribir el codeplug en la radio</translation>
    </message>
    <message>
        <source>Write Flash Chip</source>
        <translation>Escribir chip flash</translation>
    </message>
    <message>
        <source>WARNING !!     Writes the entire contents of the SPI flash chip from a previously saved file </source>
        <translation>¡¡ATENCIÓN!!     Escribe todo el contenido del chip flash SPI desde un archivo guardado previamente </translation>
    </message>
    <message>
        <source>Write User Database</source>
        <translation>Escribir BD usuarios</translation>
    </message>
    <message>
        <source>Write the large database to the radio  </source>
        <translation>Escribir la gran base de datos en la radio  </translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>&amp;Verificar tras escribir</translation>
    </message>
    <message>
        <source>Read the codeplug back after writing it and compare</source>
        <translation>Volver a leer el codeplug tras escribirlo y compararlo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the running job after the block it is working on</source>
        <translation>Detener la tarea en curso tras el bloque que está procesando</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Clears the text below</source>
        <translation>Borra el texto de abajo</translation>
    </message>
    <message>
        <source>Nothing is read into the slot.</source>
        <translation>No se cargará nada en la posición.</translation>
    </message>
    <message>
        <source>Nothing is saved.</source>
        <translation>No se guardará nada.</translation>
    </message>
    <message>
        <source>Go to database &amp;website</source>
        <translation>Ir al &amp;sitio web de la base de datos</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>cancelling: the job stops after the block it is working on .. </source>
        <translation>cancelando: la tarea se detiene tras el bloque que está procesando .. </translation>
    </message>
    <message>
        <source>Once the old firmware is erased, the radio stays in firmware mode until a firmware is written.</source>
        <translation>Una vez borrado el firmware anterior, la radio permanece en modo firmware hasta que se escriba un firmware.</translation>
    </message>
    <message>
        <source> No Codeplug loaded </source>
        <translation> Ningún codeplug cargado </translation>
    </message>
    <message>
        <source>MD-380, MD-390 and the UV-class radios but the DM-1701, each in the form its firmware reads; the radio is asked for its model first.</source>
        <translation>MD-380, MD-390 y las radios de clase UV excepto la DM-1701, cada una en el formato que lee su firmware; primero se pregunta a la radio su modelo.</translation>
    </message>
    <message>
        <source>Fills the slot with the codeplug of the model the radio names.</source>
        <translation>Rellena la posición con el codeplug del modelo que indica la radio.</translation>
    </message>
    <message>
        <source>Before the erase the radio stays as it is; once erased, it is left with an incomplete codeplug until it is written again.</source>
        <translation>Antes del borrado la radio queda como está; una vez borrada, queda con un codeplug incompleto hasta que se vuelva a escribir.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>aún no guardado</translation>
    </message>
    <message>
        <source>Codeplug %1 .. %2</source>
        <translation>Codeplug %1 .. %2</translation>
    </message>
    <message>
        <source>Greyed out: the slot is empty. Read the radio&apos;s codeplug, or open or make one, first.</source>
        <translation>Atenuado: la posición está vacía. Primero lea el codeplug de la radio, o abra o cree uno.</translation>
    </message>
    <message>
        <source>Before the erase the radio stays as it is; once begun, the user database area is left partly erased.</source>
        <translation>Antes del borrado la radio queda como está; una vez iniciado, el área de la base de datos de usuarios queda parcialmente borrada.</translation>
    </message>
    <message>
        <source>Before the erase the radio stays as it is; once begun, its user database is left partly erased until it is written again.</source>
        <translation>Antes del borrado la radio queda como está; una vez iniciado, su base de datos de usuarios queda parcialmente borrada hasta que se vuelva a escribir.</translation>
    </message>
    <message>
        <source>Erase the user database in the radio? 

Everything in the radio&apos;s SPI flash from 1 MiB (0x100000) to the end of the chip is erased: the call signs and names the radio shows for DMR IDs are lost until a user database is written again. The codeplug and the firmware are not touched.</source>
        <translation>¿Borrar la base de datos de usuarios de la radio? 

Se borra todo el contenido de la memoria flash SPI de la radio desde 1 MiB (0x100000) hasta el final del chip: los indicativos y nombres que la radio muestra para los ID DMR se pierden hasta que se vuelva a escribir una base de datos de usuarios. El codeplug y el firmware no se modifican.</translation>
    </message>
    <message>
        <source>Erase the user database in the radio? 

The radio&apos;s memory from 0x200000 to 0xFFFFFF, where its user database lies, is erased and an empty list put in its place: the call signs and names the radio shows for DMR IDs are lost until a user database is written again. The codeplug and the firmware are not touched.</source>
        <translation>¿Borrar la base de datos de usuarios de la radio? 

Se borra la memoria de la radio de 0x200000 a 0xFFFFFF, donde se encuentra su base de datos de usuarios, y se coloca en su lugar una lista vacía: los indicativos y nombres que la radio muestra para los ID DMR se pierden hasta que se vuelva a escribir una base de datos de usuarios. El codeplug y el firmware no se modifican.</translation>
    </message>
    <message>
        <source>Write the firmware %1 to the radio? 

The firmware now in the radio is erased and replaced by this file; it cannot be read back first. The codeplug and the user database are not touched. Do not switch the radio off or unplug it until the log says done.</source>
        <translation>¿Escribir el firmware %1 en la radio? 

El firmware actual de la radio se borra y se sustituye por este archivo; no se puede leer antes. El codeplug y la base de datos de usuarios no se modifican. No apague ni desconecte la radio hasta que el registro indique que ha terminado.</translation>
    </message>
    <message>
        <source>Cancel the job? It stops after the block it is working on.</source>
        <translation>¿Cancelar el trabajo? Se detiene después del bloque en el que está trabajando.</translation>
    </message>
    <message>
        <source>The job had already finished, so nothing was cancelled. The log shows how it ended.</source>
        <translation>El trabajo ya había terminado, así que no se canceló nada. El registro muestra cómo terminó.</translation>
    </message>
</context>
<context>
    <name>varnholt::QtPrompter</name>
    <message>
        <source> OK %1 </source>
        <translation> Aceptar %1 </translation>
    </message>
</context>
<context>
    <name>varnholt::RecordListView</name>
    <message>
        <source>%1 .. up to %2. </source>
        <translation>%1 .. hasta %2. </translation>
    </message>
    <message>
        <source>%1 .. up to %2 </source>
        <translation>%1 .. hasta %2 </translation>
    </message>
    <message>
        <source>%1  used %2 of %3 </source>
        <translation>%1  usados %2 de %3 </translation>
    </message>
    <message numerus="yes">
        <source>%n selected </source>
        <translation>
            <numerusform>%n seleccionado </numerusform>
            <numerusform>%n seleccionados </numerusform>
        </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
</context>
<context>
    <name>varnholt::RecordMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>varnholt::RecordTransfer</name>
    <message>
        <source>Error: could not get the clipboard data. </source>
        <translation>Error: no se pudieron obtener los datos del portapapeles. </translation>
    </message>
</context>
<context>
    <name>varnholt::RepeatersPage</name>
    <message>
        <source>DMR amateur repeater list </source>
        <translation>Lista de repetidores DMR de radioaficionados </translation>
    </message>
    <message>
        <source>Show the repeaters of one country</source>
        <translation>Mostrar los repetidores de un país</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show the repeaters whose ID, call sign, place, frequency or any other text holds this</source>
        <translation>Mostrar los repetidores cuyo ID, indicativo, lugar, frecuencia u otro texto contenga esto</translation>
    </message>
    <message>
        <source>Download (HTTPS)</source>
        <translation>Descargar (HTTPS)</translation>
    </message>
    <message>
        <source>Download the DMR repeater database (using HTTPS) </source>
        <translation>Descargar la base de datos de repetidores DMR (por HTTPS) </translation>
    </message>
    <message>
        <source>Download (HTTP)</source>
        <translation>Descargar (HTTP)</translation>
    </message>
    <message>
        <source>Download the DMR repeater database (using HTTP) </source>
        <translation>Descargar la base de datos de repetidores DMR (por HTTP) </translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import the database from a downloaded .csv file</source>
        <translation>Importar la base de datos desde un archivo .csv descargado</translation>
    </message>
    <message>
        <source>&amp;Add Selected To Channels</source>
        <translation>&amp;Añadir selección a canales</translation>
    </message>
    <message>
        <source>Add the selected repeaters as channels (time slots 1 and 2)</source>
        <translation>Añadir los repetidores seleccionados como canales (ranuras de tiempo 1 y 2)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected repeaters from the database</source>
        <translation>Eliminar de la base de datos los repetidores seleccionados</translation>
    </message>
    <message>
        <source>&amp;Add selected to channels</source>
        <translation>&amp;Añadir selección a canales</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Eliminar selección</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>&amp;Deseleccionar todo</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Import a repeater list</source>
        <translation>Importar una lista de repetidores</translation>
    </message>
    <message>
        <source>Added %1 new repeaters 
</source>
        <translation>Se añadieron %1 repetidores nuevos 
</translation>
    </message>
    <message>
        <source>no coordinates</source>
        <translation>sin coordenadas</translation>
    </message>
    <message>
        <source>no own position</source>
        <translation>sin ubicación propia</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Todos </translation>
    </message>
    <message>
        <source>Loading the repeater database %1</source>
        <translation>Cargando la base de datos de repetidores %1</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Cargando ..</translation>
    </message>
    <message>
        <source>There is no data folder to keep the repeater database in.</source>
        <translation>No hay ninguna carpeta de datos donde guardar la base de datos de repetidores.</translation>
    </message>
    <message>
        <source>The file is empty or its size cannot be read: %1</source>
        <translation>El archivo está vacío o no se puede leer su tamaño: %1</translation>
    </message>
    <message>
        <source>Could not read the file %1</source>
        <translation>No se pudo leer el archivo %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Added 1 new channel</source>
        <translation>Se añadió 1 canal nuevo</translation>
    </message>
    <message>
        <source>Added %1 new channels</source>
        <translation>Se añadieron %1 canales nuevos</translation>
    </message>
    <message>
        <source>Deleting the selected database entries</source>
        <translation>Eliminando las entradas seleccionadas de la base de datos</translation>
    </message>
</context>
<context>
    <name>varnholt::ScanListsPage</name>
    <message>
        <source>Scan Lists</source>
        <translation>Listas de escaneo</translation>
    </message>
    <message>
        <source>Channel Members</source>
        <translation>Canales miembros</translation>
    </message>
    <message>
        <source>Available Channels</source>
        <translation>Canales disponibles</translation>
    </message>
    <message>
        <source>Priority Channel 1 </source>
        <translation>Canal prioritario 1 </translation>
    </message>
    <message>
        <source>Priority Channel 2 </source>
        <translation>Canal prioritario 2 </translation>
    </message>
    <message>
        <source>Tx Designated Channel </source>
        <translation>Canal designado TX </translation>
    </message>
    <message>
        <source>Signalling Hold Time </source>
        <translation>Tiempo de espera de señalización </translation>
    </message>
    <message>
        <source>Priority Sample Time </source>
        <translation>Tiempo de muestreo de prioridad </translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Last Active Channel</source>
        <translation>Último canal activo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Desconocido %1</translation>
    </message>
</context>
<context>
    <name>varnholt::SettingControls</name>
    <message>
        <source>unknown (%1)</source>
        <translation>desconocido (%1)</translation>
    </message>
    <message>
        <source>%1: not stored. The radio takes only ASCII characters (space to ~), not &quot;%2&quot;; delete it to edit this text.</source>
        <translation>%1: no guardado. La radio solo admite caracteres ASCII (del espacio a ~), no &quot;%2&quot;; elimínelo para editar este texto.</translation>
    </message>
</context>
<context>
    <name>varnholt::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>GUI style </source>
        <translation>Estilo visual </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Full stop</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Warning beep </source>
        <translation>Pitido de aviso </translation>
    </message>
    <message>
        <source>Display decimal point as </source>
        <translation>Separador decimal </translation>
    </message>
    <message>
        <source>52.52, 13.40 or JO62QM</source>
        <translation>52.52, 13.40 o JO62QM</translation>
    </message>
    <message>
        <source>Your position, as latitude and longitude or a Maidenhead locator: the repeater list shows each repeater&apos;s distance from it</source>
        <translation>Su ubicación, como latitud y longitud o un localizador Maidenhead: la lista de repetidores muestra la distancia de cada repetidor a ella</translation>
    </message>
    <message>
        <source>Your position </source>
        <translation>Su ubicación </translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>The language of the window; it changes the next time Varnholt starts</source>
        <translation>El idioma de la ventana; cambia la próxima vez que se inicie Varnholt</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Idioma </translation>
    </message>
    <message>
        <source>From the next start of Varnholt.</source>
        <translation>A partir del próximo inicio de Varnholt.</translation>
    </message>
    <message>
        <source>Download locations</source>
        <translation>Direcciones de descarga</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Put the built-in location into this box</source>
        <translation>Poner la dirección integrada en este campo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>not set: no distances</source>
        <translation>sin definir: sin distancias</translation>
    </message>
    <message>
        <source>not a position</source>
        <translation>ubicación no válida</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>DMR ID database HTTP URL </source>
        <translation>URL HTTP de la base de datos de ID DMR </translation>
    </message>
    <message>
        <source>DMR ID database HTTPS URL </source>
        <translation>URL HTTPS de la base de datos de ID DMR </translation>
    </message>
    <message>
        <source>DMR last heard database HTTPS URL </source>
        <translation>URL HTTPS de la base de datos de últimos escuchados DMR </translation>
    </message>
    <message>
        <source>DMR Repeater 1 database HTTP URL </source>
        <translation>URL HTTP de la base de datos de repetidores DMR 1 </translation>
    </message>
    <message>
        <source>DMR Repeater 1 database HTTPS URL </source>
        <translation>URL HTTPS de la base de datos de repetidores DMR 1 </translation>
    </message>
    <message>
        <source>DMR Repeater 2 database HTTP URL </source>
        <translation>URL HTTP de la base de datos de repetidores DMR 2 </translation>
    </message>
    <message>
        <source>DMR Repeater 2 database HTTPS URL </source>
        <translation>URL HTTPS de la base de datos de repetidores DMR 2 </translation>
    </message>
</context>
<context>
    <name>varnholt::TextMessagesPage</name>
    <message>
        <source>Digital Text Message</source>
        <translation>Mensajes de texto digitales</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a text message after the last one</source>
        <translation>Añadir un mensaje de texto después del último</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert a text message before the selected one</source>
        <translation>Insertar un mensaje de texto antes del seleccionado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected text messages</source>
        <translation>Eliminar los mensajes de texto seleccionados</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Mensajes de texto</translation>
    </message>
</context>
<context>
    <name>varnholt::ToggleSwitch</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>varnholt::UndoController</name>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>contact</source>
        <translation>contacto</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>contactos</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zona</translation>
    </message>
    <message>
        <source>zones</source>
        <translation>zonas</translation>
    </message>
    <message>
        <source>scan list</source>
        <translation>lista de escaneo</translation>
    </message>
    <message>
        <source>scan lists</source>
        <translation>listas de escaneo</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>lista de grupos</translation>
    </message>
    <message>
        <source>group lists</source>
        <translation>listas de grupos</translation>
    </message>
    <message>
        <source>text message</source>
        <translation>mensaje de texto</translation>
    </message>
    <message>
        <source>text messages</source>
        <translation>mensajes de texto</translation>
    </message>
    <message>
        <source>emergency system</source>
        <translation>sistema de emergencia</translation>
    </message>
    <message>
        <source>emergency systems</source>
        <translation>sistemas de emergencia</translation>
    </message>
    <message>
        <source>privacy key</source>
        <translation>clave de cifrado</translation>
    </message>
    <message>
        <source>privacy keys</source>
        <translation>claves de cifrado</translation>
    </message>
    <message>
        <source>basic information</source>
        <translation>información básica</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>ajustes generales</translation>
    </message>
    <message>
        <source>menu settings</source>
        <translation>ajustes de menú</translation>
    </message>
    <message>
        <source>button settings</source>
        <translation>ajustes de botones</translation>
    </message>
    <message>
        <source>DTMF settings</source>
        <translation>ajustes DTMF</translation>
    </message>
    <message>
        <source>GPS settings</source>
        <translation>ajustes GPS</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>VFOs</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>arrastrar y soltar</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambiar</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>editar</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>pegar</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>cortar</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>move</source>
        <translation>mover</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>undo step: verb, count, plural noun</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo step: verb, noun</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>varnholt::UserDatabaseSubsetDialog</name>
    <message>
        <source>Write User Database</source>
        <translation>Escribir base de datos de usuarios</translation>
    </message>
    <message>
        <source>Write every entry</source>
        <translation>Escribir todas las entradas</translation>
    </message>
    <message>
        <source>Write the entries that fit</source>
        <translation>Escribir las entradas que quepan</translation>
    </message>
    <message>
        <source>Only the &amp;countries ticked below:</source>
        <translation>Solo los &amp;países marcados abajo:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tick one or more countries (Space ticks the current one; type to find one)</source>
        <translation>Marque uno o más países (Espacio marca el actual; escriba para buscar uno)</translation>
    </message>
    <message>
        <source>Only the IDs heard within the last</source>
        <translation>Solo los ID escuchados en los últimos</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Tick at least one country.</source>
        <translation>Marque al menos un país.</translation>
    </message>
</context>
<context>
    <name>varnholt::VfoPage</name>
    <message>
        <source>VFO </source>
        <translation>VFO </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>varnholt::ZonesPage</name>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Channel Members</source>
        <translation>Canales miembros</translation>
    </message>
    <message>
        <source>Available Channels </source>
        <translation>Canales disponibles </translation>
    </message>
    <message>
        <source>Bank A</source>
        <translation>Banco A</translation>
    </message>
    <message>
        <source>Bank B</source>
        <translation>Banco B</translation>
    </message>
    <message>
        <source>Copy bank A to bank B </source>
        <translation>Copiar banco A en banco B </translation>
    </message>
    <message>
        <source>Copy top bank to bottom bank</source>
        <translation>Copiar el banco superior en el inferior</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
</context>
</TS>
