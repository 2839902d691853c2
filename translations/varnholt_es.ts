<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source> codeplug check: %1 warning(s), see Check codeplug </source>
        <translation> comprobación del codeplug: %1 aviso(s), vea Comprobar codeplug </translation>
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
        <source> (added)</source>
        <translation> (añadido)</translation>
    </message>
    <message>
        <source> (removed)</source>
        <translation> (eliminado)</translation>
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
        <source>Select codeplug slot 1, 2, 3 or 4</source>
        <translation>Seleccionar la posición de codeplug 1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab, Ctrl+Mayús+Tab</translation>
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
        <source>Alt+underlined letter</source>
        <translation>Alt+letra subrayada</translation>
    </message>
    <message>
        <source>The toolbar&apos;s commands: New, Open, Reload, Save, Save As, Close, Radio, Exit</source>
        <translation>Los comandos de la barra de herramientas: Nuevo, Abrir, Recargar, Guardar, Guardar como, Cerrar, Radio, Salir</translation>
    </message>
    <message>
        <source>Enter, double click</source>
        <translation>Intro, doble clic</translation>
    </message>
    <message>
        <source>Edit the name in place</source>
        <translation>Editar el nombre directamente en la lista</translation>
    </message>
    <message>
        <source>Enter / Esc in the name</source>
        <translation>Intro / Esc en el nombre</translation>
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
        <translation>Mover los registros seleccionados un lugar arriba o abajo (con Mayús: diez lugares)</translation>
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
        <source>Shift+click, Ctrl+click, drag</source>
        <translation>Mayús+clic, Ctrl+clic, arrastrar</translation>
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
        <translation>Ordenar por esa columna (Canales, base de datos de Contactos digitales, Repetidores digitales)</translation>
    </message>
    <message>
        <source>Enter in a search box</source>
        <translation>Intro en un cuadro de búsqueda</translation>
    </message>
    <message>
        <source>Search at once</source>
        <translation>Buscar al instante</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes them over USB, and fills contacts and channels from the DMR ID and repeater databases.&lt;/p&gt;&lt;p&gt;by Brenvik, compiled %2 %3, Qt %4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Editor de codeplugs para radios DMR de la familia MD-380: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 y TP660. Edita archivos de codeplug, los lee y escribe por USB, y rellena contactos y canales a partir de las bases de datos de ID DMR y de repetidores.&lt;/p&gt;&lt;p&gt;por Brenvik, compilado el %2 %3, Qt %4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open codeplug</source>
        <translation>Abrir codeplug</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;Raw radio memory (*.bin *.img);;All files (*)</source>
        <translation>Archivos de codeplug (*.rdt);;Memoria de radio en bruto (*.bin *.img);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save codeplug as</source>
        <translation>Guardar codeplug como</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;.bin (raw radio memory) (*.bin);;Text export (*.ini);;All files (*)</source>
        <translation>Archivos de codeplug (*.rdt);;.bin (memoria de radio en bruto) (*.bin);;Exportación de texto (*.ini);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>%1: not stored. The radio takes only ASCII characters (space to ~), not &quot;%2&quot;; delete it to edit this text.</source>
        <translation>%1: no se guardó. La radio solo admite caracteres ASCII (del espacio a ~), no &quot;%2&quot;; bórrelo para editar este texto.</translation>
    </message>
</context>
<context>
    <name>varnholt::AddToChannelsDialog</name>
    <message>
        <source>Add to channels</source>
        <translation>Añadir a canales</translation>
    </message>
    <message>
        <source>the selected repeater</source>
        <translation>el repetidor seleccionado</translation>
    </message>
    <message>
        <source>the %1 selected repeaters</source>
        <translation>los %1 repetidores seleccionados</translation>
    </message>
    <message>
        <source>Add %1 to the channels list (time slots 1 and 2) ?</source>
        <translation>¿Añadir %1 a la lista de canales (ranuras de tiempo 1 y 2)?</translation>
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
        <source>How long you have to wait after the above Tx time out occured before once again using the PTT button</source>
        <translation>Cuánto tiempo debe esperar, tras agotarse el tiempo máximo de TX anterior, antes de volver a usar el PTT</translation>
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
        <source>Automaticaly starts scanning when this channel is selected</source>
        <translation>Empieza a escanear automáticamente al seleccionar este canal</translation>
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
        <source>added</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>eliminado</translation>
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
        <source>Contacts </source>
        <translation>Contactos </translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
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
    <message numerus="yes">
        <source>%1 was converted to the %2 into slot %3. %n thing(s) could not be carried:</source>
        <translation>
            <numerusform>%1 se convirtió al %2 en la posición %3. %n elemento no se pudo trasladar:</numerusform>
            <numerusform>%1 se convirtió al %2 en la posición %3. %n elementos no se pudieron trasladar:</numerusform>
        </translation>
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
        <translation>Canal de retorno</translation>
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
        <translation>Tipo de alarma</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Modo de alarma</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Canal de retorno</translation>
    </message>
    <message>
        <source>Impolite Replies</source>
        <translation>Reintentos descorteses</translation>
    </message>
    <message>
        <source>Polite Retries</source>
        <translation>Reintentos corteses</translation>
    </message>
    <message>
        <source>Hot Mic Duration</source>
        <translation>Duración micro abierto</translation>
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
        <source>Emergency Systems </source>
        <translation>Sistemas de emergencia </translation>
    </message>
    <message>
        <source>Emergency Systems</source>
        <translation>Sistemas de emergencia</translation>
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
        <translation>Canal de retorno</translation>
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
        <source>&lt;p style=&apos;font-size:14pt&apos;&gt;Slot %1 holds no codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;New&lt;/b&gt; to start from a blank codeplug or &lt;b&gt;Open&lt;/b&gt; to load an .rdt file (or drop one on this window).&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:14pt&apos;&gt;La posición %1 no contiene ningún codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;Nuevo&lt;/b&gt; para empezar con un codeplug vacío o &lt;b&gt;Abrir&lt;/b&gt; para cargar un archivo .rdt (o arrástrelo a esta ventana).&lt;/p&gt;</translation>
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
        <source>Greyed out: the selected slot is empty. Open a codeplug or make a new one first.</source>
        <translation>Desactivado: la posición seleccionada está vacía. Abra un codeplug o cree uno nuevo primero.</translation>
    </message>
    <message>
        <source>Greyed out: TP660 codeplugs are not read or written over USB.</source>
        <translation>Desactivado: los codeplugs de TP660 no se leen ni se escriben por USB.</translation>
    </message>
    <message>
        <source> %1: raw radio memory (262144 bytes), opened as an MD390 codeplug as a radio read would build it </source>
        <translation> %1: memoria de radio en bruto (262144 bytes), abierta como codeplug de MD390 tal como la construiría una lectura de la radio </translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; %1 file(s) were not opened.</source>
        <translation>Solo se pueden abrir cuatro codeplugs a la vez; %1 archivo(s) no se abrieron.</translation>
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
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Add the selected entries to the members</source>
        <translation>Añadir las entradas seleccionadas a los miembros</translation>
    </message>
    <message>
        <source>Remove the selected members</source>
        <translation>Quitar los miembros seleccionados</translation>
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
        <source>The radio is left with an incomplete codeplug until it is written again.</source>
        <translation>La radio quedará con un codeplug incompleto hasta que se vuelva a escribir.</translation>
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
        <source>The user database area is left partly erased.</source>
        <translation>El área de la base de datos de usuarios quedará parcialmente borrada.</translation>
    </message>
    <message>
        <source>Once the old firmware is erased, the radio stays in firmware mode until a firmware is written.</source>
        <translation>Una vez borrado el firmware anterior, la radio permanece en modo firmware hasta que se escriba un firmware.</translation>
    </message>
    <message>
        <source>The radio&apos;s user database is left partly erased until it is written again.</source>
        <translation>La base de datos de usuarios de la radio quedará parcialmente borrada hasta que se vuelva a escribir.</translation>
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
        <source>*.csv (*.csv)</source>
        <translation>*.csv (*.csv)</translation>
    </message>
    <message>
        <source>Import a repeater list</source>
        <translation>Importar una lista de repetidores</translation>
    </message>
    <message>
        <source>*.txt (*.txt);;*.csv (*.csv);;*.* (*)</source>
        <translation>*.txt (*.txt);;*.csv (*.csv);;*.* (*)</translation>
    </message>
    <message>
        <source>Added %1 new %2</source>
        <translation>Añadidos: %1 %2</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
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
        <source>Text Messages </source>
        <translation>Mensajes de texto </translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Mensajes de texto</translation>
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
</context>
</TS>
