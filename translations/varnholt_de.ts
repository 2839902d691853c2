<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write to %1: %2</source>
        <translation>In %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>%1 is not open</source>
        <translation>%1 ist nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is a disk (a block device); Varnholt does not write to disks</source>
        <translation>%1 ist ein Datenträger (ein Blockgerät); Varnholt schreibt nicht auf Datenträger</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 ist ein Socket</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not create a file in %1: %2</source>
        <translation>In %1 konnte keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1 is a link to %2, whose folder %3 does not exist</source>
        <translation>%1 ist ein Link auf %2, dessen Ordner %3 nicht existiert</translation>
    </message>
    <message>
        <source>Could not read the link %1</source>
        <translation>Der Link %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links (a loop of links)</source>
        <translation>%1: zu viele Ebenen symbolischer Links (eine Link-Schleife)</translation>
    </message>
</context>
<context>
    <name>CacheFile</name>
    <message>
        <source>The %1 cache is damaged (%2) and could not be set aside. The %1 starts empty.</source>
        <translation>Der %1-Cache ist beschädigt (%2) und konnte nicht beiseitegelegt werden. Die %1 beginnt leer.</translation>
    </message>
    <message>
        <source>The %1 cache is damaged (%2). It was set aside as %3 and the %1 starts empty.</source>
        <translation>Der %1-Cache ist beschädigt (%2). Er wurde als %3 beiseitegelegt, und die %1 beginnt leer.</translation>
    </message>
    <message>
        <source>The %1 cache could not be read (%2). The %1 starts empty, and it is not saved until the cache can be read.</source>
        <translation>Der %1-Cache konnte nicht gelesen werden (%2). Die %1 beginnt leer und wird erst gespeichert, wenn der Cache gelesen werden kann.</translation>
    </message>
    <message>
        <source>Waiting while another copy of Varnholt updates the %1 ..</source>
        <translation>Warten, während eine andere Varnholt-Instanz die %1 aktualisiert ..</translation>
    </message>
    <message>
        <source>Could not lock %1 (%2)</source>
        <translation>%1 konnte nicht gesperrt werden (%2)</translation>
    </message>
    <message>
        <source>Cancelled while waiting for another copy of Varnholt.</source>
        <translation>Abgebrochen beim Warten auf eine andere Varnholt-Instanz.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>DMR ID</source>
        <translation>DMR ID</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Days LH</source>
        <translation>Tage LH</translation>
    </message>
    <message>
        <source>Town/City</source>
        <translation>Ort/Stadt</translation>
    </message>
    <message>
        <source>County/State</source>
        <translation>Bezirk/Bundesland</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>last-heard list</source>
        <translation>Zuletzt-gehört-Liste</translation>
    </message>
    <message>
        <source>DMR ID CSV</source>
        <translation>DMR ID CSV</translation>
    </message>
    <message>
        <source>DMR ID CSV (state/prov)</source>
        <translation>DMR ID CSV (Bundesland/Prov.)</translation>
    </message>
    <message>
        <source>registry users CSV</source>
        <translation>Registrierte-Benutzer-CSV</translation>
    </message>
    <message>
        <source>registry users JSON</source>
        <translation>Registrierte-Benutzer-JSON</translation>
    </message>
    <message>
        <source>firmware users list</source>
        <translation>Firmware-Benutzerliste</translation>
    </message>
    <message>
        <source>repeater database</source>
        <translation>Relaisdatenbank</translation>
    </message>
    <message>
        <source>web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>DMR ID database</source>
        <translation>DMR-ID-Datenbank</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Tx MHz</translation>
    </message>
    <message>
        <source>Offset MHz</source>
        <translation>Ablage MHz</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Rx MHz</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Trustee</source>
        <translation>Verantwortlicher</translation>
    </message>
    <message>
        <source>IP site connect</source>
        <translation>IP Site Connect</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>No codeplug to add channels to.</source>
        <translation>Kein Codeplug, zu dem Kanäle hinzugefügt werden können.</translation>
    </message>
    <message>
        <source>No more channel space available.</source>
        <translation>Kein Platz für weitere Kanäle.</translation>
    </message>
    <message>
        <source>No more zone space available.</source>
        <translation>Kein Platz für weitere Zonen.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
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
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 .. high sensitivity</source>
        <translation>%1 .. hohe Empfindlichkeit</translation>
    </message>
    <message>
        <source>%1 .. low sensitivity</source>
        <translation>%1 .. niedrige Empfindlichkeit</translation>
    </message>
    <message>
        <source>utc %1 hour</source>
        <translation>UTC %1 Std.</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Unbekannt %1</translation>
    </message>
    <message>
        <source>Encode %1</source>
        <translation>Kodieren %1</translation>
    </message>
    <message>
        <source>MD-380 class</source>
        <translation>MD-380-Klasse</translation>
    </message>
    <message>
        <source>UV class</source>
        <translation>UV-Klasse</translation>
    </message>
    <message>
        <source>You need to have the radio in normal user mode. <byte value="xd"/>

Please switch it off and on again.</source>
        <translation>Das Funkgerät muss sich im normalen Benutzermodus befinden. </translation>
    </message>
    <message>
        <source>You need to have the radio in firmware mode. <byte value="xd"/>

Please switch the radio off, then switch back on whilst holding in both the top user button and the PTT button. <byte value="xd"/>

The top LED should then be alternating Red/Green. </source>
        <translation>Das Funkgerät muss sich im Firmware-Modus befinden. </translation>
    </message>
    <message>
        <source>Currently busy reading/writing with the radio. </source>
        <translation>Derzeit wird mit dem Funkgerät gelesen/geschrieben. </translation>
    </message>
    <message>
        <source>Failed to read the codeplug.</source>
        <translation>Der Codeplug konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not write the codeplug </source>
        <translation>Der Codeplug konnte nicht geschrieben werden </translation>
    </message>
    <message>
        <source>Failed to write the firmware. <byte value="xd"/>

Please reboot the radio back into firmware mode and try again. </source>
        <translation>Die Firmware konnte nicht geschrieben werden. </translation>
    </message>
    <message>
        <source>Writing the firmware failed after the old firmware was erased. <byte value="xd"/>

The radio stays in firmware mode: do not unplug it or switch it off, and start Write Firmware again.</source>
        <translation>Das Schreiben der Firmware schlug fehl, nachdem die alte Firmware gelöscht wurde. </translation>
    </message>
    <message>
        <source>Reading the codeplug was cancelled. Nothing was stored.</source>
        <translation>Das Lesen des Codeplugs wurde abgebrochen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Writing the codeplug was cancelled. <byte value="xd"/>

The radio holds an incomplete codeplug: write it again.</source>
        <translation>Das Schreiben des Codeplugs wurde abgebrochen. </translation>
    </message>
    <message>
        <source>Writing the codeplug was cancelled. <byte value="xd"/>

Nothing was written; the radio is unchanged.</source>
        <translation>Das Schreiben des Codeplugs wurde abgebrochen. </translation>
    </message>
    <message>
        <source>Checking the written codeplug was cancelled. <byte value="xd"/>

The write was complete: the radio holds the whole codeplug.</source>
        <translation>Die Prüfung des geschriebenen Codeplugs wurde abgebrochen. </translation>
    </message>
    <message>
        <source>Nothing was erased: the radio is unchanged.</source>
        <translation>Es wurde nichts gelöscht: Das Funkgerät ist unverändert.</translation>
    </message>
    <message>
        <source>The radio was erased and now holds an incomplete codeplug: write it again.</source>
        <translation>Das Funkgerät wurde gelöscht und enthält jetzt einen unvollständigen Codeplug: Schreiben Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Writing the firmware was cancelled. <byte value="xd"/>

If the old firmware was already erased, the radio stays in firmware mode: write the firmware again.</source>
        <translation>Das Schreiben der Firmware wurde abgebrochen. </translation>
    </message>
    <message>
        <source>Writing firmware is known to work only on MD-380-class radios (MD-380, MD-390), so nothing was erased: the radio keeps its firmware.</source>
        <translation>Das Schreiben der Firmware funktioniert bekanntermaßen nur bei Funkgeräten der MD-380-Klasse (MD-380, MD-390), daher wurde nichts gelöscht: Das Funkgerät behält seine Firmware.</translation>
    </message>
    <message>
        <source>The DM-1701 is not known to keep a user database in its memory, where the other UV-class radios keep theirs, so nothing was erased or written.</source>
        <translation>Vom DM-1701 ist nicht bekannt, dass es eine Benutzerdatenbank an der Stelle im Speicher hält, an der die anderen Funkgeräte der UV-Klasse ihre halten, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>The job with the radio was cancelled.</source>
        <translation>Der Vorgang mit dem Funkgerät wurde abgebrochen.</translation>
    </message>
    <message>
        <source> cancelled </source>
        <translation> abgebrochen </translation>
    </message>
    <message>
        <source>This device is not the radio&apos;s bootloader, so no firmware is written to it. <byte value="xd"/>

Switch the radio off, then switch back on whilst holding in both the top user button and the PTT button. <byte value="xd"/>

The top LED should then be alternating Red/Green. </source>
        <translation>Dieses Gerät ist nicht der Bootloader des Funkgeräts, daher wird keine Firmware darauf geschrieben. </translation>
    </message>
    <message>
        <source>No database to write to the radio. <byte value="xd"/>

You can get one by going to the &apos;Digi Contacts&apos; tab and using the &apos;Download Database&apos; button. </source>
        <translation>Keine Datenbank zum Schreiben auf das Funkgerät. </translation>
    </message>
    <message>
        <source>The radio&apos;s user database is now partly erased: the radio shows no names for many callers. To restore it, write the user database again.</source>
        <translation>Die Benutzerdatenbank des Funkgeräts ist jetzt teilweise gelöscht: Das Funkgerät zeigt für viele Anrufer keine Namen an. Schreiben Sie die Benutzerdatenbank erneut, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The user database is now partly erased: erase it again to finish, or write a user database.</source>
        <translation>Die Benutzerdatenbank ist jetzt teilweise gelöscht: Löschen Sie sie erneut, um den Vorgang abzuschließen, oder schreiben Sie eine Benutzerdatenbank.</translation>
    </message>
    <message>
        <source>Writing the user database was cancelled.</source>
        <translation>Das Schreiben der Benutzerdatenbank wurde abgebrochen.</translation>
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
        <translation>Nicht belegt (Standard)</translation>
    </message>
    <message>
        <source>All Alert Tones On/Off</source>
        <translation>Alle Signaltöne Ein/Aus</translation>
    </message>
    <message>
        <source>Emergency On</source>
        <translation>Notruf Ein</translation>
    </message>
    <message>
        <source>Emergency Off</source>
        <translation>Notruf Aus</translation>
    </message>
    <message>
        <source>High/Low Tx Power</source>
        <translation>Sendeleistung Hoch/Niedrig</translation>
    </message>
    <message>
        <source>Tx Power Select</source>
        <translation>Sendeleistung wählen</translation>
    </message>
    <message>
        <source>Tx Power Seleect</source>
        <translation>Sendeleistung wählen</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Nuisense Delete</source>
        <translation>Störkanal löschen</translation>
    </message>
    <message>
        <source>One Touch Access 1</source>
        <translation>One Touch Access 1</translation>
    </message>
    <message>
        <source>One Touch Access 2</source>
        <translation>One Touch Access 2</translation>
    </message>
    <message>
        <source>One Touch Access 3</source>
        <translation>One Touch Access 3</translation>
    </message>
    <message>
        <source>One Touch Access 4</source>
        <translation>One Touch Access 4</translation>
    </message>
    <message>
        <source>One Touch Access 5</source>
        <translation>One Touch Access 5</translation>
    </message>
    <message>
        <source>One Touch Access 6</source>
        <translation>One Touch Access 6</translation>
    </message>
    <message>
        <source>Repeater/TalkAround</source>
        <translation>Relais/Talkaround</translation>
    </message>
    <message>
        <source>Scan On/Off</source>
        <translation>Scan Ein/Aus</translation>
    </message>
    <message>
        <source>Tight/Normal Squelch</source>
        <translation>Squelch Streng/Normal</translation>
    </message>
    <message>
        <source>Privacy On/Off</source>
        <translation>Verschlüsselung Ein/Aus</translation>
    </message>
    <message>
        <source>VOX On/Off</source>
        <translation>VOX Ein/Aus</translation>
    </message>
    <message>
        <source>Zone Select</source>
        <translation>Zonenwahl</translation>
    </message>
    <message>
        <source>Zone +</source>
        <translation>Zone +</translation>
    </message>
    <message>
        <source>Zone Toggle</source>
        <translation>Zone umschalten</translation>
    </message>
    <message>
        <source>Battery Indicator</source>
        <translation>Akkuanzeige</translation>
    </message>
    <message>
        <source>Manual Dial For Private</source>
        <translation>Manuelle Wahl Einzelruf</translation>
    </message>
    <message>
        <source>Lone Work On/Off</source>
        <translation>Alleinarbeiter Ein/Aus</translation>
    </message>
    <message>
        <source>Record On/Off (firmware)</source>
        <translation>Aufnahme Ein/Aus (Firmware)</translation>
    </message>
    <message>
        <source>Record Playback (firmware)</source>
        <translation>Aufnahme abspielen (Firmware)</translation>
    </message>
    <message>
        <source>Delete all recordings (firmware)</source>
        <translation>Alle Aufnahmen löschen (Firmware)</translation>
    </message>
    <message>
        <source>1750Hz Tone</source>
        <translation>1750Hz-Ton</translation>
    </message>
    <message>
        <source>Switch Up/Down Screen</source>
        <translation>Anzeige oben/unten wechseln</translation>
    </message>
    <message>
        <source>Right Key</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Left Key</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Zone -</source>
        <translation>Zone -</translation>
    </message>
    <message>
        <source>Upper Side Button</source>
        <translation>Obere Seitentaste</translation>
    </message>
    <message>
        <source>Lower Side Button</source>
        <translation>Untere Seitentaste</translation>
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
        <translation>Taste oben </translation>
    </message>
    <message>
        <source>Side Button 1 </source>
        <translation>Seitentaste 1 </translation>
    </message>
    <message>
        <source>Side Button 2 </source>
        <translation>Seitentaste 2 </translation>
    </message>
    <message>
        <source>Side Button 3 </source>
        <translation>Seitentaste 3 </translation>
    </message>
    <message>
        <source>Long Press Duration </source>
        <translation>Dauer langer Druck </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Digi Contacts</source>
        <translation>Digi Kontakte</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Scan Lists</source>
        <translation>Scanlisten</translation>
    </message>
    <message>
        <source>Digi Rx Groups</source>
        <translation>Digi Rx-Gruppen</translation>
    </message>
    <message>
        <source>Digi Emergency Systems</source>
        <translation>Digi Notrufsysteme</translation>
    </message>
    <message>
        <source>Digi Text Msg</source>
        <translation>Digi Textnachr.</translation>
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
        <translation>Tasten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Gruppenruf</translation>
    </message>
    <message>
        <source>Private call</source>
        <translation>Einzelruf</translation>
    </message>
    <message>
        <source>All call</source>
        <translation>Sammelruf</translation>
    </message>
    <message>
        <source>Displatch call</source>
        <translation>Leitstellenruf</translation>
    </message>
    <message>
        <source>PC call</source>
        <translation>PC-Ruf</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>D Key</source>
        <translation>Taste D</translation>
    </message>
    <message>
        <source>Pre Only</source>
        <translation>Nur Anfang</translation>
    </message>
    <message>
        <source>Post Only</source>
        <translation>Nur Ende</translation>
    </message>
    <message>
        <source>Pre &amp; Post</source>
        <translation>Anfang &amp; Ende</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Abschalten</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Un-Stun</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Sel Call</source>
        <translation>Selektivruf</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählter Kanal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Lautlos</translation>
    </message>
    <message>
        <source>Silent with Voice</source>
        <translation>Lautlos mit Sprache</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Notrufalarm</translation>
    </message>
    <message>
        <source>Emergency Alarm with Call</source>
        <translation>Notrufalarm mit Ruf</translation>
    </message>
    <message>
        <source>Emergency Alarm with Voice to Follow</source>
        <translation>Notrufalarm mit folgender Sprache</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>Digital &amp; Analogue</source>
        <translation>Digital &amp; Analog</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>1 .. high sensitivity</source>
        <translation>1 .. hohe Empfindlichkeit</translation>
    </message>
    <message>
        <source>10 .. low sensitivity</source>
        <translation>10 .. niedrige Empfindlichkeit</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>5 secs</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10 secs</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15 secs</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Last Call CH</source>
        <translation>Letzter Rufkanal</translation>
    </message>
    <message>
        <source>Last Call CH + Hand CH</source>
        <translation>Letzter Rufkanal + Handkanal</translation>
    </message>
    <message>
        <source>Designed CH</source>
        <translation>Festgelegter Kanal</translation>
    </message>
    <message>
        <source>Designed CH + Hand CH</source>
        <translation>Festgelegter Kanal + Handkanal</translation>
    </message>
    <message>
        <source>Radio Name </source>
        <translation>Funkgerätename </translation>
    </message>
    <message>
        <source>Radio ID </source>
        <translation>Funkgeräte-ID </translation>
    </message>
    <message>
        <source>Intro Screen Line 1 </source>
        <translation>Startbild Zeile 1 </translation>
    </message>
    <message>
        <source>Intro Screen Line 2 </source>
        <translation>Startbild Zeile 2 </translation>
    </message>
    <message>
        <source>Intro Screen </source>
        <translation>Startbild </translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LEDs </source>
        <translation>LEDs </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Monitor Type </source>
        <translation>Monitor-Typ </translation>
    </message>
    <message>
        <source>Open Squelch</source>
        <translation>Squelch offen</translation>
    </message>
    <message>
        <source>All Alert Tones </source>
        <translation>Alle Signaltöne </translation>
    </message>
    <message>
        <source>Channel Free Indication Tone </source>
        <translation>Ton Kanal frei </translation>
    </message>
    <message>
        <source>Talk Permit Tone </source>
        <translation>Sprecherlaubniston </translation>
    </message>
    <message>
        <source>Call Alert Tone Duration </source>
        <translation>Dauer Rufalarmton </translation>
    </message>
    <message>
        <source>Send Synchronizing Preamble </source>
        <translation>Sync-Präambel senden </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save Mode in Receive </source>
        <translation>Stromsparmodus im Empfang </translation>
    </message>
    <message>
        <source>Tx Preamble Duration </source>
        <translation>Dauer Sendepräambel </translation>
    </message>
    <message>
        <source>Group Call Hang Time </source>
        <translation>Haltezeit Gruppenruf </translation>
    </message>
    <message>
        <source>Private Call Hang Time </source>
        <translation>Haltezeit Einzelruf </translation>
    </message>
    <message>
        <source>VOX Sensitivity </source>
        <translation>VOX-Empfindlichkeit </translation>
    </message>
    <message>
        <source>Rx Low Battery Interval </source>
        <translation>Intervall Akkuwarnung </translation>
    </message>
    <message>
        <source>Lone Worker Response Time </source>
        <translation>Alleinarbeiter Antwortzeit </translation>
    </message>
    <message>
        <source>Lone Worker Reminder Time </source>
        <translation>Alleinarbeiter Erinnerungszeit </translation>
    </message>
    <message>
        <source>Scan Digital Hang Time </source>
        <translation>Scan-Haltezeit digital </translation>
    </message>
    <message>
        <source>Scan Analogue Hang Time </source>
        <translation>Scan-Haltezeit analog </translation>
    </message>
    <message>
        <source>Backlight Time </source>
        <translation>Beleuchtungsdauer </translation>
    </message>
    <message>
        <source>Keypad Auto Lock Time </source>
        <translation>Auto-Tastensperre nach </translation>
    </message>
    <message>
        <source>Power On Password </source>
        <translation>Einschaltpasswort </translation>
    </message>
    <message>
        <source>Radio Programming Password </source>
        <translation>Passwort Geräteprogrammierung </translation>
    </message>
    <message>
        <source>PC Programming Password </source>
        <translation>Passwort PC-Programmierung </translation>
    </message>
    <message>
        <source>Radio ID 1 </source>
        <translation>Funkgeräte-ID 1 </translation>
    </message>
    <message>
        <source>Radio ID 2 </source>
        <translation>Funkgeräte-ID 2 </translation>
    </message>
    <message>
        <source>Radio ID 3 </source>
        <translation>Funkgeräte-ID 3 </translation>
    </message>
    <message>
        <source>Tx Mode </source>
        <translation>Sendemodus </translation>
    </message>
    <message>
        <source>Channel Voice Announcement </source>
        <translation>Kanalansage </translation>
    </message>
    <message>
        <source>Mode Select A </source>
        <translation>Moduswahl A </translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Mode Select B </source>
        <translation>Moduswahl B </translation>
    </message>
    <message>
        <source>Frequency / Channel Mode </source>
        <translation>Frequenz-/Kanalmodus </translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Group Call Match </source>
        <translation>Gruppenruf-Abgleich </translation>
    </message>
    <message>
        <source>Private Call Match </source>
        <translation>Einzelruf-Abgleich </translation>
    </message>
    <message>
        <source>Time Zone </source>
        <translation>Zeitzone </translation>
    </message>
    <message>
        <source>Channels Hang Time </source>
        <translation>Kanal-Haltezeit </translation>
    </message>
    <message>
        <source>Public Zone </source>
        <translation>Öffentliche Zone </translation>
    </message>
    <message>
        <source>Mic Level </source>
        <translation>Mikrofonpegel </translation>
    </message>
    <message>
        <source>Edit Radio ID </source>
        <translation>Funkgeräte-ID bearbeiten </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>Aktueller Kanal</translation>
    </message>
    <message>
        <source>Hang </source>
        <translation>Haltezeit </translation>
    </message>
    <message>
        <source>Menu Hang Time </source>
        <translation>Menü-Haltezeit </translation>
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
        <translation>Den Kanal löschen ? </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <source>Could not create the file ..

%1</source>
        <translation>Die Datei konnte nicht angelegt werden ..

%1</translation>
    </message>
    <message>
        <source>Could not write to the file ..

%1</source>
        <translation>In die Datei konnte nicht geschrieben werden ..

%1</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes: the file is not a channel list.</source>
        <translation>Zeile %1 ist länger als %2 Bytes: Die Datei ist keine Kanalliste.</translation>
    </message>
    <message>
        <source>The file holds no line of channel column names.</source>
        <translation>Die Datei enthält keine Zeile mit den Spaltennamen der Kanäle.</translation>
    </message>
    <message>
        <source>Invalid header line on line %1.</source>
        <translation>Ungültige Kopfzeile in Zeile %1.</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>%1 fields where 52 belong</source>
        <translation>%1 Felder statt 52</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is not a number</source>
        <translation>Feld %1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <translation>%1 %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>no free channel left</source>
        <translation>kein freier Kanal mehr</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Could not open the file ..

%1</source>
        <translation>Die Datei konnte nicht geöffnet werden ..

%1</translation>
    </message>
    <message>
        <source>The file is too large to hold channels ..

%1</source>
        <translation>Die Datei ist zu groß für eine Kanalliste ..

%1</translation>
    </message>
    <message>
        <source>Could not read the file ..

%1</source>
        <translation>Die Datei konnte nicht gelesen werden ..

%1</translation>
    </message>
    <message>
        <source>Failed to export channels to .. 

%1</source>
        <translation>Die Kanäle konnten nicht exportiert werden nach .. 

%1</translation>
    </message>
    <message>
        <source>Exported %1 channels to .. 

%2</source>
        <translation>%1 Kanäle exportiert nach .. 

%2</translation>
    </message>
    <message>
        <source>Failed to import channels from .. (%1 lines skipped)

%2</source>
        <translation>Die Kanäle konnten nicht importiert werden aus .. (%1 Zeilen übersprungen)

%2</translation>
    </message>
    <message>
        <source>Failed to import channels from .. 

%1</source>
        <translation>Die Kanäle konnten nicht importiert werden aus .. 

%1</translation>
    </message>
    <message>
        <source>Imported %1 channels from .. 

%2

%3 replaced, %4 appended, %5 lines skipped.</source>
        <translation>%1 Kanäle importiert aus .. 

%2

%3 ersetzt, %4 angefügt, %5 Zeilen übersprungen.</translation>
    </message>
    <message>
        <source>%1 reference was cleared: it named a contact, list or emergency system not in use in this codeplug.</source>
        <translation>%1 Verweis wurde geleert: Er verwies auf einen Kontakt, eine Liste oder ein Notrufsystem, die in diesem Codeplug nicht belegt sind.</translation>
    </message>
    <message>
        <source>%1 references were cleared: they named a contact, list or emergency system not in use in this codeplug.</source>
        <translation>%1 Verweise wurden geleert: Sie verwiesen auf Kontakte, Listen oder Notrufsysteme, die in diesem Codeplug nicht belegt sind.</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot;: %2 %3 -&gt; %4</source>
        <translation>Kanal „%1“: %2 %3 -&gt; %4</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Stored otherwise than the file gave them:</source>
        <translation>Anders gespeichert als in der Datei angegeben:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
</context>
<context>
    <name>ClipboardPayload</name>
    <message>
        <source>Error: incorrect clipboard format. </source>
        <translation>Fehler: falsches Format der Zwischenablage. </translation>
    </message>
    <message>
        <source>Error: no free space. </source>
        <translation>Fehler: kein freier Platz. </translation>
    </message>
</context>
<context>
    <name>CodeplugCheck</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Scan list %1</source>
        <translation>Scanliste %1</translation>
    </message>
    <message>
        <source>Group list %1</source>
        <translation>Gruppenliste %1</translation>
    </message>
    <message>
        <source>Emergency system %1</source>
        <translation>Notrufsystem %1</translation>
    </message>
    <message>
        <source>Text message %1</source>
        <translation>Textnachricht %1</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>VFO %1</source>
        <translation>VFO %1</translation>
    </message>
    <message>
        <source>%1: member channel %2 is not in use</source>
        <translation>%1: enthaltener Kanal %2 ist nicht belegt</translation>
    </message>
    <message>
        <source>%1: member contact %2 is not in use</source>
        <translation>%1: Mitgliedskontakt %2 wird nicht verwendet</translation>
    </message>
    <message>
        <source>%1: emergency system revert channel refers to channel %2, which is not in use</source>
        <translation>%1: Ausweichkanal des Notrufsystems verweist auf Kanal %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: scan list priority channel 1 refers to channel %2, which is not in use</source>
        <translation>%1: Prioritätskanal 1 der Scanliste verweist auf Kanal %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: scan list priority channel 2 refers to channel %2, which is not in use</source>
        <translation>%1: Prioritätskanal 2 der Scanliste verweist auf Kanal %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: scan list designated transmit channel refers to channel %2, which is not in use</source>
        <translation>%1: Sendekanal der Scanliste verweist auf Kanal %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: DTMF decode revert channel refers to channel %2, which is not in use</source>
        <translation>%1: Ausweichkanal der DTMF-Dekodierung verweist auf Kanal %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: GPS revert channel refers to channel %2, which is not in use</source>
        <translation>%1: GPS-Ausweichkanal verweist auf Kanal %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: channel emergency system refers to emergency system %2, which is not in use</source>
        <translation>%1: Notrufsystem des Kanals verweist auf Notrufsystem %2, das nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: VFO emergency system refers to emergency system %2, which is not in use</source>
        <translation>%1: VFO-Notrufsystem verweist auf Notrufsystem %2, das nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: one-touch contact refers to contact %2, which is not in use</source>
        <translation>%1: One-Touch-Kontakt verweist auf Kontakt %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: number key contact refers to contact %2, which is not in use</source>
        <translation>%1: Zifferntasten-Kontakt verweist auf Kontakt %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: channel contact refers to contact %2, which is not in use</source>
        <translation>%1: Kanalkontakt verweist auf Kontakt %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: GPS destination contact refers to contact %2, which is not in use</source>
        <translation>%1: GPS-Zielkontakt verweist auf Kontakt %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: VFO contact refers to contact %2, which is not in use</source>
        <translation>%1: VFO-Kontakt verweist auf Kontakt %2, der nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: channel receive group list refers to receive group list %2, which is not in use</source>
        <translation>%1: Empfangsgruppenliste des Kanals verweist auf Empfangsgruppenliste %2, die nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: VFO receive group list refers to receive group list %2, which is not in use</source>
        <translation>%1: VFO-Empfangsgruppenliste verweist auf Empfangsgruppenliste %2, die nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: channel scan list refers to scan list %2, which is not in use</source>
        <translation>%1: Scanliste des Kanals verweist auf Scanliste %2, die nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: VFO scan list refers to scan list %2, which is not in use</source>
        <translation>%1: VFO-Scanliste verweist auf Scanliste %2, die nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: one-touch text message refers to text message %2, which is not in use</source>
        <translation>%1: One-Touch-Textnachricht verweist auf Textnachricht %2, die nicht verwendet wird</translation>
    </message>
    <message>
        <source>%1: digital channel without a contact or a receive group list</source>
        <translation>%1: Digitalkanal ohne Kontakt und ohne Empfangsgruppenliste</translation>
    </message>
    <message>
        <source>%1: digital channel without a contact (it cannot transmit a call)</source>
        <translation>%1: Digitalkanal ohne Kontakt (kann keinen Ruf senden)</translation>
    </message>
    <message>
        <source>%1: transmit frequency is not a valid number</source>
        <translation>%1: Sendefrequenz ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1: receive frequency is not a valid number</source>
        <translation>%1: Empfangsfrequenz ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1: transmit frequency %2 MHz is outside the radio&apos;s bands</source>
        <translation>%1: Sendefrequenz %2 MHz liegt außerhalb der Bänder des Funkgeräts</translation>
    </message>
    <message>
        <source>%1: receive frequency %2 MHz is outside the radio&apos;s bands</source>
        <translation>%1: Empfangsfrequenz %2 MHz liegt außerhalb der Bänder des Funkgeräts</translation>
    </message>
    <message>
        <source>%1: zone without channels</source>
        <translation>%1: Zone ohne Kanäle</translation>
    </message>
    <message>
        <source>%1: scan list without channels</source>
        <translation>%1: Scanliste ohne Kanäle</translation>
    </message>
    <message>
        <source>%1: receive group list without contacts</source>
        <translation>%1: Empfangsgruppenliste ohne Kontakte</translation>
    </message>
    <message>
        <source>%1: DMR ID 0 cannot be called</source>
        <translation>%1: DMR-ID 0 kann nicht angerufen werden</translation>
    </message>
    <message>
        <source>%1: DMR ID 16777215 is the all-call ID, but this is not an all-call contact</source>
        <translation>%1: DMR-ID 16777215 ist die Sammelruf-ID, aber dies ist kein Sammelruf-Kontakt</translation>
    </message>
    <message>
        <source>Radio DMR ID is 0</source>
        <translation>DMR-ID des Funkgeräts ist 0</translation>
    </message>
    <message>
        <source>Radio DMR ID is erased (not set)</source>
        <translation>DMR-ID des Funkgeräts ist gelöscht (nicht gesetzt)</translation>
    </message>
    <message>
        <source>Radio DMR ID %1 is a placeholder: set your own DMR ID</source>
        <translation>DMR-ID %1 des Funkgeräts ist ein Platzhalter: Tragen Sie Ihre eigene DMR-ID ein</translation>
    </message>
    <message>
        <source>Radio name is empty</source>
        <translation>Name des Funkgeräts ist leer</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>Fehler: %1: %2</translation>
    </message>
    <message>
        <source>warning: %1: %2</source>
        <translation>Warnung: %1: %2</translation>
    </message>
</context>
<context>
    <name>CodeplugDiff</name>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 von %2 nach %3 verschoben</translation>
    </message>
</context>
<context>
    <name>CodeplugDocument</name>
    <message>
        <source>%1: not a setting of this radio model</source>
        <translation>%1: keine Einstellung dieses Funkgerätemodells</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <translation>%1: enthält %2</translation>
    </message>
    <message>
        <source>%1: holds at most %2 characters</source>
        <translation>%1: fasst höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>value out of range: %1 takes 0 to %2</source>
        <translation>Wert außerhalb des gültigen Bereichs: %1 erwartet 0 bis %2</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 bis %2 MHz</translation>
    </message>
    <message>
        <source>%1 to %2 or %3 to %4 MHz</source>
        <translation>%1 bis %2 oder %3 bis %4 MHz</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>group lists</source>
        <translation>Gruppenlisten</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>Gruppenliste</translation>
    </message>
    <message>
        <source>scan lists</source>
        <translation>Scanlisten</translation>
    </message>
    <message>
        <source>scan list</source>
        <translation>Scanliste</translation>
    </message>
    <message>
        <source>emergency systems</source>
        <translation>Notrufsysteme</translation>
    </message>
    <message>
        <source>emergency system</source>
        <translation>Notrufsystem</translation>
    </message>
    <message>
        <source>text messages</source>
        <translation>Textnachrichten</translation>
    </message>
    <message>
        <source>text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 takes %3</source>
        <translation>%1 nicht übernommen: das %2 erwartet %3</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 has no such setting</source>
        <translation>%1 nicht übernommen: das %2 hat keine solche Einstellung</translation>
    </message>
    <message>
        <source>%1: a record number is written {record: N} with N from 0 to %2</source>
        <translation>%1: eine Eintragsnummer wird als {record: N} geschrieben, mit N von 0 bis %2</translation>
    </message>
    <message>
        <source>%1 takes a name</source>
        <translation>%1 erwartet einen Namen</translation>
    </message>
    <message>
        <source>%1: %2 names %3 only without regard to case; write one exactly</source>
        <translation>%1: %2 bezeichnet %3 nur ohne Beachtung der Groß-/Kleinschreibung; schreiben Sie den Namen genau</translation>
    </message>
    <message>
        <source>%1: no %2 named %3 in the document; left out</source>
        <translation>%1: %2 namens %3 fehlt im Dokument; weggelassen</translation>
    </message>
    <message>
        <source>%1: no %2 named %3</source>
        <translation>%1: %2 namens %3 nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 %2 not carried: the %3 itself is not carried</source>
        <translation>%1 %2 nicht übernommen: %3 selbst wird nicht übernommen</translation>
    </message>
    <message>
        <source>%1 takes a single value</source>
        <translation>%1 erwartet einen einzelnen Wert</translation>
    </message>
    <message>
        <source>%1 not carried: outside the bands of the %2</source>
        <translation>%1 nicht übernommen: außerhalb der Bänder des %2</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the bands of the %3 (%4); kept</source>
        <translation>%1 %2 MHz liegt außerhalb der Bänder des %3 (%4); beibehalten</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the bands of the %3 (%4)</source>
        <translation>%1 %2 MHz liegt außerhalb der Bänder des %3 (%4)</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 has no such field</source>
        <translation>%1 nicht übernommen: das %2 hat kein solches Feld</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field of the %2</source>
        <translation>%2 hat kein Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 has no meaning for this entry&apos;s mode</source>
        <translation>%1 hat für den Modus dieses Eintrags keine Bedeutung</translation>
    </message>
    <message>
        <source>expected a map of entries by number</source>
        <translation>Zuordnung von Einträgen nach Nummer erwartet</translation>
    </message>
    <message>
        <source>no entry &quot;%1&quot; (entries are %2 to %3)</source>
        <translation>kein Eintrag &quot;%1&quot; (Einträge sind %2 bis %3)</translation>
    </message>
    <message>
        <source>no entry &quot;%1&quot; (entries are A or B)</source>
        <translation>kein Eintrag &quot;%1&quot; (Einträge sind A oder B)</translation>
    </message>
    <message>
        <source>expected a map of fields</source>
        <translation>Zuordnung von Feldern erwartet</translation>
    </message>
    <message>
        <source>not carried: the %1 holds %2 %3</source>
        <translation>nicht übernommen: das %1 fasst %2 %3</translation>
    </message>
    <message>
        <source>more records than the block holds: the %1 holds %2 %3</source>
        <translation>mehr Einträge, als der Block fasst: das %1 fasst %2 %3</translation>
    </message>
    <message>
        <source>not carried: %1 MHz is outside the bands of the %2</source>
        <translation>nicht übernommen: %1 MHz liegt außerhalb der Bänder des %2</translation>
    </message>
    <message>
        <source>takes a map of offsets and hexadecimal bytes</source>
        <translation>erwartet eine Zuordnung von Offsets zu hexadezimalen Bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset nor a block with a list</source>
        <translation>&quot;%1&quot; ist weder ein Offset noch ein Block mit einer Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset</source>
        <translation>&quot;%1&quot; ist kein Offset</translation>
    </message>
    <message>
        <source>a repeated entry is {bytes: HEX, stride: N, count: M}</source>
        <translation>ein wiederholter Eintrag lautet {bytes: HEX, stride: N, count: M}</translation>
    </message>
    <message>
        <source>give an even number of hexadecimal digits</source>
        <translation>geben Sie eine gerade Anzahl hexadezimaler Ziffern an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hexadecimal</source>
        <translation>&quot;%1&quot; ist nicht hexadezimal</translation>
    </message>
    <message>
        <source>%1 reaches outside the %2 bytes it applies to</source>
        <translation>%1 reicht über die %2 Bytes hinaus, für die es gilt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no list whose records could share bits</source>
        <translation>&quot;%1&quot; hat keine Liste, deren Einträge sich Bits teilen könnten</translation>
    </message>
    <message>
        <source>%1 takes a list of names</source>
        <translation>%1 erwartet eine Liste von Namen</translation>
    </message>
    <message>
        <source>%1: a %2 holds at most %3 %4</source>
        <translation>%1: höchstens %3 %4 je %2</translation>
    </message>
    <message>
        <source>%1 %2 not carried: the %3 themselves are not carried</source>
        <translation>%1 %2 nicht übernommen: die %3 selbst werden nicht übernommen</translation>
    </message>
    <message>
        <source>%1: the %2 holds %3; not carried: %4</source>
        <translation>%1: das %2 fasst %3; nicht übernommen: %4</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>Text erwartet</translation>
    </message>
    <message>
        <source>expected a map with at least %1</source>
        <translation>Zuordnung mit mindestens %1 erwartet</translation>
    </message>
    <message>
        <source>a %1 needs a %2</source>
        <translation>%1: %2 erforderlich</translation>
    </message>
    <message>
        <source>the %1 may not be empty (an empty one ends the list)</source>
        <translation>%1 darf nicht leer sein (ein leerer Eintrag beendet die Liste)</translation>
    </message>
    <message>
        <source>%1 not carried: the %2 has no such list</source>
        <translation>%1 nicht übernommen: das %2 hat keine solche Liste</translation>
    </message>
    <message>
        <source>left empty: its %1 are not carried</source>
        <translation>leer gelassen: die zugehörigen %1 werden nicht übernommen</translation>
    </message>
    <message>
        <source>raw bits at %1 of %2 %3 not carried: the %4 gives them another meaning</source>
        <translation>rohe Bits an %1 von %2 %3 nicht übernommen: das %4 gibt ihnen eine andere Bedeutung</translation>
    </message>
    <message>
        <source>expected a map</source>
        <translation>Zuordnung erwartet</translation>
    </message>
    <message>
        <source>bytes no field names are not carried: they belong to the image layout of the %1</source>
        <translation>Bytes, die kein Feld benennt, werden nicht übernommen: sie gehören zum Speicherlayout des %1</translation>
    </message>
    <message>
        <source>the radio&apos;s bands and identity are not carried; the %1 template&apos;s are used</source>
        <translation>Bänder und Identität des Funkgeräts werden nicht übernommen; es gelten die der %1-Vorlage</translation>
    </message>
    <message>
        <source>the %1 has no %2 block; not carried</source>
        <translation>das %1 hat keinen Block %2; nicht übernommen</translation>
    </message>
    <message>
        <source>expected a list of %1</source>
        <translation>Liste von %1 erwartet</translation>
    </message>
    <message>
        <source>a codeplug document is a map of blocks (model, channels, zones ...)</source>
        <translation>ein Codeplug-Dokument ist eine Zuordnung von Blöcken (model, channels, zones ...)</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a document holds version, model, %2 and raw</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;; ein Dokument enthält version, model, %2 und raw</translation>
    </message>
    <message>
        <source>this program reads documents of version %1</source>
        <translation>dieses Programm liest Dokumente der Version %1</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; the models are MD380, MD390, MD-UV380, MD-UV390, MD9600, MD2017, DM1701, TP660</source>
        <translation>unbekanntes Modell &quot;%1&quot;; die Modelle sind MD380, MD390, MD-UV380, MD-UV390, MD9600, MD2017, DM1701, TP660</translation>
    </message>
    <message>
        <source>nothing to build onto</source>
        <translation>nichts, worauf aufgebaut werden kann</translation>
    </message>
    <message>
        <source>the codeplug to build onto is an %1 codeplug, not an %2</source>
        <translation>der Codeplug, auf dem aufgebaut wird, ist ein %1-Codeplug, kein %2-Codeplug</translation>
    </message>
    <message>
        <source>the document is for the %1, not the %2 (convert moves a codeplug to another model)</source>
        <translation>das Dokument ist für das %1, nicht für das %2 (Umwandeln überträgt einen Codeplug auf ein anderes Modell)</translation>
    </message>
    <message>
        <source>the document names no model: add &quot;model: MD-UV390&quot; (or the radio&apos;s model) or give one</source>
        <translation>das Dokument nennt kein Modell: Fügen Sie &quot;model: MD-UV390&quot; (oder das Modell des Funkgeräts) hinzu oder geben Sie eines an</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8 (the document is UTF-8 elsewhere)</source>
        <translation>Byte %1 ist kein UTF-8 (das übrige Dokument ist UTF-8)</translation>
    </message>
</context>
<context>
    <name>CodeplugFile</name>
    <message>
        <source>This code plug has passwords set (General Tab).

MAKE SURE you know what they are !

Are you sure you want to save this code plug ?</source>
        <translation>Für diesen Codeplug sind Passwörter gesetzt (Registerkarte Allgemein).

STELLEN SIE SICHER, dass Sie sie kennen !

Möchten Sie diesen Codeplug wirklich speichern ?</translation>
    </message>
    <message>
        <source>Unsaved code plug. 

Discard it ? </source>
        <translation>Nicht gespeicherter Codeplug. 

Verwerfen ? </translation>
    </message>
    <message>
        <source>Could not open the code plug file ..

%1</source>
        <translation>Die Codeplug-Datei konnte nicht geöffnet werden ..

%1</translation>
    </message>
    <message>
        <source>Could not seek code plug file ..

%1</source>
        <translation>Positionierungsfehler in der Codeplug-Datei ..

%1</translation>
    </message>
    <message>
        <source>Code plug file size error ..

%1</source>
        <translation>Fehler bei der Größe der Codeplug-Datei ..

%1</translation>
    </message>
    <message>
        <source>Not enough memory ..

%1</source>
        <translation>Nicht genügend Speicher ..

%1</translation>
    </message>
    <message>
        <source>Could not read the file ..

%1</source>
        <translation>Die Datei konnte nicht gelesen werden ..

%1</translation>
    </message>
    <message>
        <source>Unknown codeplug type (%1) ..

%2

MD380, MD390, UV380, UV390, MD9600, MD2017 &amp; DM1701 only. </source>
        <translation>Unbekannter Codeplug-Typ (%1) ..

%2

Nur MD380, MD390, UV380, UV390, MD9600, MD2017 &amp; DM1701. </translation>
    </message>
    <message>
        <source>Invalid code plug file .. 

%1</source>
        <translation>Ungültige Codeplug-Datei .. 

%1</translation>
    </message>
    <message>
        <source>Failed to set codeplug .. 

%1</source>
        <translation>Codeplug konnte nicht übernommen werden .. 

%1</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; a codeplug file holds %2 or %3 bytes (%4 for raw radio memory).</source>
        <translation>Die Datei enthält %1 Bytes; eine Codeplug-Datei enthält %2 oder %3 Bytes (%4 bei rohem Funkgerätespeicher).</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Read %1 of %2 bytes.</source>
        <translation>%1 von %2 Bytes gelesen.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; a %2 codeplug holds %3 bytes.</source>
        <translation>Die Datei enthält %1 Bytes; ein %2-Codeplug enthält %3 Bytes.</translation>
    </message>
    <message>
        <source>The DfuSe signature is missing.</source>
        <translation>Die DfuSe-Signatur fehlt.</translation>
    </message>
    <message>
        <source>The DfuSe format version is not 1.</source>
        <translation>Die DfuSe-Formatversion ist nicht 1.</translation>
    </message>
    <message>
        <source>The DFU image size is not 262437.</source>
        <translation>Die Größe des DFU-Abbilds ist nicht 262437.</translation>
    </message>
    <message>
        <source>The number of DFU targets is not 1.</source>
        <translation>Die Anzahl der DFU-Ziele ist nicht 1.</translation>
    </message>
    <message>
        <source>Unknown radio type.</source>
        <translation>Unbekannter Funkgerätetyp.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>Could not write codeplug to file
Only an MD-380-class codeplug can be saved as raw radio memory (.bin, .img).</source>
        <translation>Der Codeplug konnte nicht in die Datei geschrieben werden
Nur ein Codeplug der MD-380-Klasse kann als roher Funkgerätespeicher (.bin, .img) gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not write codeplug to file</source>
        <translation>Der Codeplug konnte nicht in die Datei geschrieben werden</translation>
    </message>
    <message>
        <source>Could not export codeplug to file</source>
        <translation>Der Codeplug konnte nicht in eine Datei exportiert werden</translation>
    </message>
</context>
<context>
    <name>ContactBlock</name>
    <message>
        <source>Delete the contact ? </source>
        <translation>Kontakt löschen ? </translation>
    </message>
</context>
<context>
    <name>ContactCsv</name>
    <message>
        <source>line %1: the contact&apos;s 0= to 3= lines are not all there or not valid</source>
        <translation>Zeile %1: Die Zeilen 0= bis 3= des Kontakts sind nicht vollständig vorhanden oder ungültig</translation>
    </message>
    <message>
        <source>line %1: no free contact left</source>
        <translation>Zeile %1: kein freier Kontakt mehr</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>%1 field where at least 4 belong (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</source>
        <translation>%1 Feld statt mindestens 4 (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</translation>
    </message>
    <message>
        <source>%1 fields where at least 4 belong (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</source>
        <translation>%1 Felder statt mindestens 4 (&quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot;)</translation>
    </message>
    <message>
        <source>no DMR ID</source>
        <translation>keine DMR-ID</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a DMR ID (1 to 16777215)</source>
        <translation>&quot;%1&quot; ist keine DMR-ID (1 bis 16777215)</translation>
    </message>
    <message>
        <source>Must be at least the 4 first params on each line ..

Example: &quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot; .. %1</source>
        <translation>Jede Zeile muss mindestens die ersten 4 Parameter enthalten ..

Beispiel: &quot;1&quot;,&quot;TG1 WW&quot;,&quot;Private Call&quot;,&quot;No&quot; .. %1</translation>
    </message>
    <message>
        <source>Don&apos;t know what format you want them exporting to (only .txt or .csv)</source>
        <translation>Unbekanntes Exportformat (nur .txt oder .csv)</translation>
    </message>
    <message>
        <source>Could not create the file</source>
        <translation>Die Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not write to the file</source>
        <translation>In die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes: the file is not a contact list.</source>
        <translation>Zeile %1 ist länger als %2 Bytes: Die Datei ist keine Kontaktliste.</translation>
    </message>
    <message>
        <source>Don&apos;t know what format you want them importing from (only .txt or .csv)</source>
        <translation>Unbekanntes Importformat (nur .txt oder .csv)</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file is too large to hold contacts: %1</source>
        <translation>Die Datei ist zu groß für eine Kontaktliste: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to export contacts to .. 

%1</source>
        <translation>Kontakte konnten nicht exportiert werden nach .. 

%1</translation>
    </message>
    <message>
        <source>Exported %1 contacts to .. 

%2</source>
        <translation>%1 Kontakte exportiert nach .. 

%2</translation>
    </message>
    <message>
        <source>Failed to import contacts from .. (%1 lines skipped)

%2</source>
        <translation>Kontakte konnten nicht importiert werden aus .. (%1 Zeilen übersprungen)

%2</translation>
    </message>
    <message>
        <source>Failed to import contacts from .. 

%1</source>
        <translation>Kontakte konnten nicht importiert werden aus .. 

%1</translation>
    </message>
    <message>
        <source>Imported %1 contacts from .. (%2 lines skipped)

%3</source>
        <translation>%1 Kontakte importiert aus .. (%2 Zeilen übersprungen)

%3</translation>
    </message>
    <message>
        <source>Imported %1 contacts from .. 

%2</source>
        <translation>%1 Kontakte importiert aus .. 

%2</translation>
    </message>
</context>
<context>
    <name>DmrIdBrowser</name>
    <message>
        <source>DMR Ham Database   %1 </source>
        <translation>DMR-Amateurfunk-Datenbank   %1 </translation>
    </message>
    <message>
        <source>DMR Ham Database  %1 </source>
        <translation>DMR-Amateurfunk-Datenbank  %1 </translation>
    </message>
    <message>
        <source>DMR Ham Database   %1 of %2 selected </source>
        <translation>DMR-Amateurfunk-Datenbank   %1 von %2 ausgewählt </translation>
    </message>
    <message>
        <source>DMR Ham Database  %1 of %2 selected </source>
        <translation>DMR-Amateurfunk-Datenbank  %1 von %2 ausgewählt </translation>
    </message>
</context>
<context>
    <name>DmrIdDatabase</name>
    <message>
        <source>Wrong .csv file 

Repeater database rather than DMR database</source>
        <translation>Falsche .csv-Datei 

Relaisdatenbank statt DMR-Datenbank</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2, repaired %3; added %4 new IDs</source>
        <translation>%1 importiert, %2 übersprungen, %3 repariert; %4 neue IDs hinzugefügt</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2, repaired %3</source>
        <translation>%1 importiert, %2 übersprungen, %3 repariert</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2; added %3 new IDs</source>
        <translation>%1 importiert, %2 übersprungen; %3 neue IDs hinzugefügt</translation>
    </message>
    <message>
        <source>Imported %1, skipped %2</source>
        <translation>%1 importiert, %2 übersprungen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>shorter than its header</source>
        <translation>kürzer als ihr Header</translation>
    </message>
    <message>
        <source>read failed</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>not a DMR ID cache file</source>
        <translation>keine DMR-ID-Cache-Datei</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>Header-Prüfsumme</translation>
    </message>
    <message>
        <source>too many entries</source>
        <translation>zu viele Einträge</translation>
    </message>
    <message>
        <source>size field does not match the entry count</source>
        <translation>Größenfeld passt nicht zur Anzahl der Einträge</translation>
    </message>
    <message>
        <source>file size does not match the entry count</source>
        <translation>Dateigröße passt nicht zur Anzahl der Einträge</translation>
    </message>
    <message>
        <source>stored block size does not match the file</source>
        <translation>gespeicherte Blockgröße passt nicht zur Datei</translation>
    </message>
    <message>
        <source>compressed block too small for the entry count</source>
        <translation>komprimierter Block zu klein für die Anzahl der Einträge</translation>
    </message>
    <message>
        <source>compressed block checksum</source>
        <translation>Prüfsumme des komprimierten Blocks</translation>
    </message>
    <message>
        <source>unknown storage type</source>
        <translation>unbekannte Speicherart</translation>
    </message>
    <message>
        <source>compressed block does not unpack</source>
        <translation>komprimierter Block lässt sich nicht entpacken</translation>
    </message>
    <message>
        <source>entry checksum</source>
        <translation>Eintrags-Prüfsumme</translation>
    </message>
    <message>
        <source>an ID is held twice</source>
        <translation>eine ID ist doppelt vorhanden</translation>
    </message>
    <message>
        <source>DMR ID %1 out of range</source>
        <translation>DMR ID %1 außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Could not save the DMR ID database to %1</source>
        <translation>Die DMR-ID-Datenbank konnte nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Unknown import mode</source>
        <translation>Unbekannter Importmodus</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Unknown .csv file format 

This is a web page, not a DMR ID database.</source>
        <translation>Unbekanntes .csv-Dateiformat 

Dies ist eine Webseite, keine DMR-ID-Datenbank.</translation>
    </message>
    <message>
        <source>Unknown .csv file format </source>
        <translation>Unbekanntes .csv-Dateiformat </translation>
    </message>
    <message>
        <source>Parsing the database %1/%2</source>
        <translation>Datenbank wird eingelesen %1/%2</translation>
    </message>
    <message>
        <source>No DMR ID was found in the file.</source>
        <translation>In der Datei wurde keine DMR ID gefunden.</translation>
    </message>
    <message>
        <source>Sorting the new IDs</source>
        <translation>Neue IDs werden sortiert</translation>
    </message>
    <message>
        <source>Scanning for duplicate entries in the new IDs</source>
        <translation>Neue IDs werden auf doppelte Einträge durchsucht</translation>
    </message>
    <message>
        <source>Adding the new IDs into the database</source>
        <translation>Neue IDs werden in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <source>The last-heard list holds no valid record; the database is unchanged.</source>
        <translation>Die Zuletzt-gehört-Liste enthält keinen gültigen Eintrag; die Datenbank ist unverändert.</translation>
    </message>
    <message>
        <source>Updating the DMR ID database with the last heard age</source>
        <translation>DMR-ID-Datenbank wird mit dem Zuletzt-gehört-Alter aktualisiert</translation>
    </message>
    <message>
        <source>Sorting the database</source>
        <translation>Datenbank wird sortiert</translation>
    </message>
    <message>
        <source>The JSON document is damaged or not a DMR ID database.</source>
        <translation>Das JSON-Dokument ist beschädigt oder keine DMR-ID-Datenbank.</translation>
    </message>
    <message>
        <source>Parsing the database (%1 users)</source>
        <translation>Datenbank wird eingelesen (%1 Benutzer)</translation>
    </message>
    <message>
        <source>The JSON document holds no list of users.</source>
        <translation>Das JSON-Dokument enthält keine Benutzerliste.</translation>
    </message>
</context>
<context>
    <name>DmrIdStore</name>
    <message>
        <source>The last-heard download is a %1, not a last-heard list.</source>
        <translation>Der Zuletzt-gehört-Download ist keine Zuletzt-gehört-Liste, sondern: %1.</translation>
    </message>
    <message>
        <source>Could not save the downloaded data to %1</source>
        <translation>Die heruntergeladenen Daten konnten nicht unter %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>DocumentFields</name>
    <message>
        <source>%1, which the radio cannot show</source>
        <translation>%1 (vom Funkgerät nicht anzeigbar)</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a frequency in MHz such as 438.50000</source>
        <translation>eine Frequenz in MHz wie 438.50000</translation>
    </message>
    <message>
        <source>&quot;none&quot;, a CTCSS tone such as 88.5 or a DCS code such as D023N</source>
        <translation>&quot;none&quot;, ein CTCSS-Ton wie 88.5 oder ein DCS-Code wie D023N</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>ein Name</translation>
    </message>
    <message>
        <source>at most %1 characters</source>
        <translation>höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>up to 30 of the digits 0-9, A-D, * and #</source>
        <translation>bis zu 30 Zeichen aus 0-9, A-D, * und #</translation>
    </message>
    <message>
        <source>up to %1 hexadecimal digits</source>
        <translation>bis zu %1 hexadezimale Ziffern</translation>
    </message>
    <message>
        <source>a date such as &quot;2018.08.12 14:34:05&quot;</source>
        <translation>ein Datum wie &quot;2018.08.12 14:34:05&quot;</translation>
    </message>
    <message>
        <source>a version such as &quot;V01.37&quot;</source>
        <translation>eine Version wie &quot;V01.37&quot;</translation>
    </message>
    <message>
        <source>value out of range: %1 takes at most %2</source>
        <translation>Wert außerhalb des gültigen Bereichs: %1 erwartet höchstens %2</translation>
    </message>
    <message>
        <source>not a number: &quot;%1&quot;</source>
        <translation>keine Zahl: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes true or false, not &quot;%2&quot;</source>
        <translation>%1 erwartet true oder false, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes a number, not &quot;%2&quot;</source>
        <translation>%1 erwartet eine Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>value out of range: %1 takes %2 to %3</source>
        <translation>Wert außerhalb des gültigen Bereichs: %1 erwartet %2 bis %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 erwartet %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes a frequency in MHz such as 438.50000, not &quot;%2&quot;</source>
        <translation>%1 erwartet eine Frequenz in MHz wie 438.50000, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes &quot;none&quot;, a CTCSS tone such as 88.5 or a DCS code such as D023N, not &quot;%2&quot;</source>
        <translation>%1 erwartet &quot;none&quot;, einen CTCSS-Ton wie 88.5 oder einen DCS-Code wie D023N, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 enthält %2</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters</source>
        <translation>%1 fasst höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds at most %2 digits</source>
        <translation>%1 fasst höchstens %2 Ziffern</translation>
    </message>
    <message>
        <source>%1 takes the digits 0-9, A-D, * and #, not &quot;%2&quot;</source>
        <translation>%1 erwartet die Zeichen 0-9, A-D, * und #, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes up to %2 hexadecimal digits</source>
        <translation>%1 erwartet bis zu %2 hexadezimale Ziffern</translation>
    </message>
    <message>
        <source>%1 takes hexadecimal digits, not &quot;%2&quot;</source>
        <translation>%1 erwartet hexadezimale Ziffern, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes printable ASCII characters</source>
        <translation>%1 erwartet druckbare ASCII-Zeichen</translation>
    </message>
    <message>
        <source>%1 takes a date such as &quot;2018.08.12 14:34:05&quot;</source>
        <translation>%1 erwartet ein Datum wie &quot;2018.08.12 14:34:05&quot;</translation>
    </message>
    <message>
        <source>%1 takes a version such as &quot;V01.37&quot;</source>
        <translation>%1 erwartet eine Version wie &quot;V01.37&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentNode</name>
    <message>
        <source>more than %1 values in one document</source>
        <translation>mehr als %1 Werte in einem Dokument</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>a list: more items than any codeplug holds</source>
        <translation>eine Liste: mehr Elemente, als ein Codeplug fasst</translation>
    </message>
    <message>
        <source>%1: more items than any codeplug holds</source>
        <translation>%1: mehr Elemente, als ein Codeplug fasst</translation>
    </message>
    <message>
        <source>a key must be a plain value, not a list or map</source>
        <translation>ein Schlüssel muss ein einfacher Wert sein, keine Liste oder Zuordnung</translation>
    </message>
    <message>
        <source>duplicate key &quot;%1&quot;</source>
        <translation>doppelter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a valid YAML or JSON document</source>
        <translation>kein gültiges YAML- oder JSON-Dokument</translation>
    </message>
    <message>
        <source>only one document may be given</source>
        <translation>es darf nur ein Dokument angegeben werden</translation>
    </message>
    <message>
        <source>aliases (*name) are not supported</source>
        <translation>Aliase (*name) werden nicht unterstützt</translation>
    </message>
    <message>
        <source>anchors (&amp;name) are not supported</source>
        <translation>Anker (&amp;name) werden nicht unterstützt</translation>
    </message>
    <message>
        <source>tags (!name) are not supported</source>
        <translation>Tags (!name) werden nicht unterstützt</translation>
    </message>
    <message>
        <source>a value longer than %1 bytes</source>
        <translation>ein Wert länger als %1 Bytes</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>zu tief verschachtelt</translation>
    </message>
    <message>
        <source>unbalanced end of a collection</source>
        <translation>unausgeglichenes Ende einer Sammlung</translation>
    </message>
</context>
<context>
    <name>EmergencySystemBlock</name>
    <message>
        <source>Delete the emergency system ? </source>
        <translation>Notrufsystem löschen ? </translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source> error: firmware file is too small </source>
        <translation> Fehler: Firmware-Datei ist zu klein </translation>
    </message>
    <message>
        <source>it is too small to be a firmware file (%1 bytes)</source>
        <translation>sie ist zu klein für eine Firmware-Datei (%1 Bytes)</translation>
    </message>
    <message>
        <source>it does not begin as a firmware file for these radios does</source>
        <translation>sie beginnt nicht so, wie eine Firmware-Datei für diese Funkgeräte beginnt</translation>
    </message>
    <message>
        <source>it does not end as a firmware file does (with &quot;OutputBinDataEnd&quot;): it may be cut short</source>
        <translation>sie endet nicht so, wie eine Firmware-Datei endet (mit &quot;OutputBinDataEnd&quot;): sie ist möglicherweise abgeschnitten</translation>
    </message>
    <message>
        <source> error: invalid firmware header magic string </source>
        <translation> Fehler: ungültige Magic-Zeichenfolge im Firmware-Header </translation>
    </message>
    <message>
        <source> error: invalid firmware header jst string </source>
        <translation> Fehler: ungültige jst-Zeichenfolge im Firmware-Header </translation>
    </message>
    <message>
        <source> error: invalid firmware header foo value </source>
        <translation> Fehler: ungültiger foo-Wert im Firmware-Header </translation>
    </message>
    <message>
        <source> error: invalid firmware header ff-1 </source>
        <translation> Fehler: ungültiges ff-1 im Firmware-Header </translation>
    </message>
    <message>
        <source> error: invalid firmware header ff-2 </source>
        <translation> Fehler: ungültiges ff-2 im Firmware-Header </translation>
    </message>
    <message>
        <source> error: invalid firmware footer ff </source>
        <translation> Fehler: ungültiges ff im Firmware-Footer </translation>
    </message>
    <message>
        <source> error: invalid firmware footer magic string </source>
        <translation> Fehler: ungültige Magic-Zeichenfolge im Firmware-Footer </translation>
    </message>
    <message>
        <source>the firmware in it is too small (%1 bytes)</source>
        <translation>die darin enthaltene Firmware ist zu klein (%1 Bytes)</translation>
    </message>
    <message>
        <source> error: invalid firmware radio model </source>
        <translation> Fehler: ungültiges Funkgerätemodell in der Firmware </translation>
    </message>
    <message>
        <source>its header names radio model %1, not the MD-380&apos;s (1)</source>
        <translation>ihr Header nennt das Funkgerätemodell %1, nicht das des MD-380 (1)</translation>
    </message>
    <message>
        <source> error: invalid firmware base address </source>
        <translation> Fehler: ungültige Basisadresse der Firmware </translation>
    </message>
    <message>
        <source>its firmware is meant for address %1, not for 0x0800C000 where the radio&apos;s firmware begins</source>
        <translation>ihre Firmware ist für Adresse %1 bestimmt, nicht für 0x0800C000, wo die Firmware des Funkgeräts beginnt</translation>
    </message>
    <message>
        <source> error: invalid firmware size </source>
        <translation> Fehler: ungültige Firmware-Größe </translation>
    </message>
    <message>
        <source>its header says the firmware holds %1 bytes, but the file holds %2</source>
        <translation>laut ihrem Header umfasst die Firmware %1 Bytes, die Datei enthält aber %2</translation>
    </message>
    <message>
        <source> error: firmware too large for the radio&apos;s flash </source>
        <translation> Fehler: Firmware zu groß für den Flash-Speicher des Funkgeräts </translation>
    </message>
    <message>
        <source>its firmware (%1 bytes) is larger than the radio&apos;s firmware flash (%2 bytes)</source>
        <translation>ihre Firmware (%1 Bytes) ist größer als der Firmware-Flash des Funkgeräts (%2 Bytes)</translation>
    </message>
    <message>
        <source> error: block size does not fit the flash sectors </source>
        <translation> Fehler: Blockgröße passt nicht zu den Flash-Sektoren </translation>
    </message>
    <message>
        <source>the radio&apos;s block size (%1 bytes) does not fit its flash sectors</source>
        <translation>die Blockgröße des Funkgeräts (%1 Bytes) passt nicht zu seinen Flash-Sektoren</translation>
    </message>
    <message>
        <source>The firmware file cannot be written: %1. <byte value="xd"/>

Nothing was sent to the radio.</source>
        <translation>Die Firmware-Datei kann nicht geschrieben werden: %1. </translation>
    </message>
    <message>
        <source>Could not open the firmware file .. <byte value="xd"/>

%1</source>
        <translation>Die Firmware-Datei konnte nicht geöffnet werden .. </translation>
    </message>
    <message>
        <source>Seek error .. <byte value="xd"/>

%1</source>
        <translation>Positionierungsfehler .. </translation>
    </message>
    <message>
        <source>File size error. </source>
        <translation>Fehler bei der Dateigröße. </translation>
    </message>
    <message>
        <source>Unknown file type. Only .bin files are used .. 

%1</source>
        <translation>Unbekannter Dateityp. Es werden nur .bin-Dateien verwendet .. 

%1</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, where a firmware file for these radios holds at most %2. <byte value="xd"/>

Nothing was sent to the radio. <byte value="xd"/>

%3</source>
        <translation>Die Firmware-Datei ist zu groß: %1 Bytes, während eine Firmware-Datei für diese Funkgeräte höchstens %2 enthält. </translation>
    </message>
    <message>
        <source>File read error .. <byte value="xd"/>

%1</source>
        <translation>Fehler beim Lesen der Datei .. </translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>Downloading %1 .. %2</source>
        <translation>%1 wird heruntergeladen .. %2</translation>
    </message>
    <message>
        <source>No download address is set.</source>
        <translation>Es ist keine Download-Adresse eingestellt.</translation>
    </message>
    <message>
        <source>Download failed: the network library (libcurl.so.4) could not be loaded.</source>
        <translation>Download fehlgeschlagen: Die Netzwerkbibliothek (libcurl.so.4) konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Download failed: the network library did not start.</source>
        <translation>Download fehlgeschlagen: Die Netzwerkbibliothek ist nicht gestartet.</translation>
    </message>
    <message>
        <source>Download failed: %1 (%2)</source>
        <translation>Download fehlgeschlagen: %1 (%2)</translation>
    </message>
    <message>
        <source>the connection closed after %1 of %2 bytes</source>
        <translation>die Verbindung wurde nach %1 von %2 Bytes geschlossen</translation>
    </message>
    <message>
        <source>the connection closed after %1 bytes</source>
        <translation>die Verbindung wurde nach %1 Bytes geschlossen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no data arrived for %1 seconds</source>
        <translation>seit %1 Sekunden sind keine Daten eingetroffen</translation>
    </message>
    <message>
        <source>the server sent less than %1 KiB/s for %2 seconds</source>
        <translation>der Server sendete %2 Sekunden lang weniger als %1 KiB/s</translation>
    </message>
    <message>
        <source>the document is larger than %1 MiB</source>
        <translation>das Dokument ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>the server moved the document without saying where</source>
        <translation>der Server hat das Dokument verschoben, ohne anzugeben, wohin</translation>
    </message>
    <message>
        <source>the server redirected a secure download to %1</source>
        <translation>der Server hat einen sicheren Download auf %1 umgeleitet</translation>
    </message>
    <message>
        <source>the server redirected to %1</source>
        <translation>der Server hat auf %1 umgeleitet</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>mehr als %1 Umleitungen</translation>
    </message>
    <message>
        <source>HTTP response code %1</source>
        <translation>HTTP-Antwortcode %1</translation>
    </message>
</context>
<context>
    <name>ModelConversion</name>
    <message>
        <source>no codeplug to convert</source>
        <translation>kein Codeplug zum Umwandeln</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>unbekanntes Modell</translation>
    </message>
</context>
<context>
    <name>NameNormalisation</name>
    <message>
        <source>%1 leading blank removed</source>
        <translation>%1 führendes Leerzeichen entfernt</translation>
    </message>
    <message>
        <source>%1 leading blanks removed</source>
        <translation>%1 führende Leerzeichen entfernt</translation>
    </message>
    <message>
        <source>%1 trailing blank removed</source>
        <translation>%1 nachgestelltes Leerzeichen entfernt</translation>
    </message>
    <message>
        <source>%1 trailing blanks removed</source>
        <translation>%1 nachgestellte Leerzeichen entfernt</translation>
    </message>
    <message>
        <source>%1 name padded with zeros</source>
        <translation>%1 Name mit Nullen aufgefüllt</translation>
    </message>
    <message>
        <source>%1 names padded with zeros</source>
        <translation>%1 Namen mit Nullen aufgefüllt</translation>
    </message>
    <message>
        <source>%1 record moved up over a gap</source>
        <translation>%1 Eintrag über eine Lücke nach oben verschoben</translation>
    </message>
    <message>
        <source>%1 records moved up over gaps</source>
        <translation>%1 Einträge über Lücken nach oben verschoben</translation>
    </message>
    <message>
        <source>names tidied: %1</source>
        <translation>Namen bereinigt: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>, commit %1</source>
        <translation>, Commit %1</translation>
    </message>
</context>
<context>
    <name>RadioJobs</name>
    <message>
        <source>The radio is an %1.</source>
        <translation>Das Funkgerät ist ein %1.</translation>
    </message>
    <message>
        <source>The radio is a %1.</source>
        <translation>Das Funkgerät ist ein %1.</translation>
    </message>
    <message>
        <source> error: the radio is an %1 (&quot;%2&quot;) </source>
        <translation> Fehler: Das Funkgerät ist ein %1 (&quot;%2&quot;) </translation>
    </message>
    <message>
        <source> error: the radio is a %1 (&quot;%2&quot;) </source>
        <translation> Fehler: Das Funkgerät ist ein %1 (&quot;%2&quot;) </translation>
    </message>
    <message>
        <source> error: unknown radio model &quot;%1&quot; </source>
        <translation> Fehler: unbekanntes Funkgerätemodell &quot;%1&quot; </translation>
    </message>
    <message>
        <source> error %1 </source>
        <translation> Fehler %1 </translation>
    </message>
    <message>
        <source>the radio stays in firmware mode </source>
        <translation>das Funkgerät bleibt im Firmware-Modus </translation>
    </message>
    <message>
        <source> the radio did not say which model it is </source>
        <translation> das Funkgerät hat sein Modell nicht genannt </translation>
    </message>
    <message>
        <source>The radio did not say which model it is. Varnholt writes firmware only on a radio that names its model, so nothing was erased or written.</source>
        <translation>Das Funkgerät hat sein Modell nicht genannt. Varnholt schreibt Firmware nur auf ein Funkgerät, das sein Modell nennt, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>The radio did not say which model it is. Varnholt erases the user database only on a radio that names its model, so nothing was erased or written.</source>
        <translation>Das Funkgerät hat sein Modell nicht genannt. Varnholt löscht die Benutzerdatenbank nur auf einem Funkgerät, das sein Modell nennt, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>The radio did not say which model it is. Varnholt writes the user database only on a radio that names its model, so nothing was erased or written.</source>
        <translation>Das Funkgerät hat sein Modell nicht genannt. Varnholt schreibt die Benutzerdatenbank nur auf ein Funkgerät, das sein Modell nennt, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt writes firmware only on the MD-380 and MD-390, so nothing was erased or written.</source>
        <translation>Das Funkgerät antwortete auf die Frage nach seinem Modell mit &quot;%1&quot;. Varnholt schreibt Firmware nur auf MD-380 und MD-390, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt erases the user database only on the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 and MD-9600, so nothing was erased or written.</source>
        <translation>Das Funkgerät antwortete auf die Frage nach seinem Modell mit &quot;%1&quot;. Varnholt löscht die Benutzerdatenbank nur auf MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 und MD-9600, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt writes the user database only on the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 and MD-9600, so nothing was erased or written.</source>
        <translation>Das Funkgerät antwortete auf die Frage nach seinem Modell mit &quot;%1&quot;. Varnholt schreibt die Benutzerdatenbank nur auf MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 und MD-9600, daher wurde nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>Nothing was stored; the radio is unchanged.</source>
        <translation>Es wurde nichts gespeichert; das Funkgerät ist unverändert.</translation>
    </message>
    <message>
        <source> the codeplug goes to the radio as it is open here, which differs from %1 in %2 byte of the radio memory (names tidied and lists closed up when it was opened, or changes not saved) </source>
        <translation> der Codeplug wird so auf das Funkgerät geschrieben, wie er hier geöffnet ist; er weicht in %2 Byte des Funkgerätespeichers von %1 ab (Namen beim Öffnen bereinigt und Listen lückenlos zusammengeschoben, oder Änderungen nicht gespeichert) </translation>
    </message>
    <message>
        <source> the codeplug goes to the radio as it is open here, which differs from %1 in %2 bytes of the radio memory (names tidied and lists closed up when it was opened, or changes not saved) </source>
        <translation> der Codeplug wird so auf das Funkgerät geschrieben, wie er hier geöffnet ist; er weicht in %2 Bytes des Funkgerätespeichers von %1 ab (Namen beim Öffnen bereinigt und Listen lückenlos zusammengeschoben, oder Änderungen nicht gespeichert) </translation>
    </message>
    <message>
        <source>The codeplug was written completely, but reading it back found a difference at address %1 of the radio memory: write it again.</source>
        <translation>Der Codeplug wurde vollständig geschrieben, aber beim Zurücklesen wurde an Adresse %1 des Funkgerätespeichers ein Unterschied gefunden: Schreiben Sie ihn erneut.</translation>
    </message>
    <message>
        <source>The codeplug was written completely; only reading it back to check it failed.</source>
        <translation>Der Codeplug wurde vollständig geschrieben; nur das Zurücklesen zur Prüfung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source> error: not the radio&apos;s bootloader (manufacturer &quot;%1&quot;) </source>
        <translation> Fehler: nicht der Bootloader des Funkgeräts (Hersteller &quot;%1&quot;) </translation>
    </message>
    <message>
        <source>Nothing was erased: the radio keeps its firmware.</source>
        <translation>Es wurde nichts gelöscht: Das Funkgerät behält seine Firmware.</translation>
    </message>
    <message>
        <source>No flash chip size.</source>
        <translation>Keine Größe des Flash-Chips.</translation>
    </message>
    <message>
        <source>Error reading the SPI flash chip.</source>
        <translation>Fehler beim Lesen des SPI-Flash-Chips.</translation>
    </message>
    <message>
        <source>Could not create file .. <byte value="xd"/>

%1</source>
        <translation>Datei konnte nicht erstellt werden .. </translation>
    </message>
    <message>
        <source>Write error .. <byte value="xd"/>

%1</source>
        <translation>Schreibfehler .. </translation>
    </message>
    <message>
        <source>Entire SPI flash chip saved to .. <byte value="xd"/>

  %1</source>
        <translation>Gesamter SPI-Flash-Chip gespeichert unter .. </translation>
    </message>
    <message>
        <source>Nothing erased: the radio is unchanged </source>
        <translation>Nichts gelöscht: Das Funkgerät ist unverändert </translation>
    </message>
    <message>
        <source>User database erased: 224 sectors, 14680064 bytes from 00200000 to 00FFFFFF, and an empty list written; the codeplug was not touched </source>
        <translation>Benutzerdatenbank gelöscht: 224 Sektoren, 14680064 Bytes von 00200000 bis 00FFFFFF, und eine leere Liste geschrieben; der Codeplug wurde nicht berührt </translation>
    </message>
    <message>
        <source>User database area erased: %1 sector, %2 bytes from %3 to %4; the chip&apos;s first 1 MiB was not touched </source>
        <translation>Bereich der Benutzerdatenbank gelöscht: %1 Sektor, %2 Bytes von %3 bis %4; das erste 1 MiB des Chips wurde nicht berührt </translation>
    </message>
    <message>
        <source>User database area erased: %1 sectors, %2 bytes from %3 to %4; the chip&apos;s first 1 MiB was not touched </source>
        <translation>Bereich der Benutzerdatenbank gelöscht: %1 Sektoren, %2 Bytes von %3 bis %4; das erste 1 MiB des Chips wurde nicht berührt </translation>
    </message>
    <message>
        <source>Nothing erased: the flash chip has no user database area </source>
        <translation>Nichts gelöscht: Der Flash-Chip hat keinen Bereich für die Benutzerdatenbank </translation>
    </message>
    <message>
        <source>Nothing was erased: the radio is unchanged.</source>
        <translation>Es wurde nichts gelöscht: Das Funkgerät ist unverändert.</translation>
    </message>
    <message>
        <source>Failed to erase the user database.</source>
        <translation>Die Benutzerdatenbank konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Failed to erase the flash chip.</source>
        <translation>Der Flash-Chip konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>read codeplug </source>
        <translation>Codeplug lesen </translation>
    </message>
    <message>
        <source> error: config </source>
        <translation> Fehler: Konfiguration </translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt reads and writes the codeplugs of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 only. <byte value="xd"/>

Nothing was read.</source>
        <translation>Das Funkgerät antwortete auf die Frage nach seinem Modell mit &quot;%1&quot;. Varnholt liest und schreibt nur die Codeplugs von MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 und DM-1701. </translation>
    </message>
    <message>
        <source> error: no block size </source>
        <translation> Fehler: keine Blockgröße </translation>
    </message>
    <message>
        <source> error: block size %1 does not divide the codeplug memory </source>
        <translation> Fehler: Blockgröße %1 teilt den Codeplug-Speicher nicht </translation>
    </message>
    <message>
        <source> error: address pointer </source>
        <translation> Fehler: Adresszeiger </translation>
    </message>
    <message>
        <source> error: reading block </source>
        <translation> Fehler: Block lesen </translation>
    </message>
    <message>
        <source> done </source>
        <translation> fertig </translation>
    </message>
    <message>
        <source>write codeplug .. </source>
        <translation>Codeplug schreiben .. </translation>
    </message>
    <message>
        <source> error: incorrect codeplug size </source>
        <translation> Fehler: falsche Codeplug-Größe </translation>
    </message>
    <message>
        <source> error: entering programming mode </source>
        <translation> Fehler: Programmiermodus aktivieren </translation>
    </message>
    <message>
        <source>The radio answered &quot;%1&quot; when asked for its model. Varnholt reads and writes the codeplugs of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 only. <byte value="xd"/>

Nothing was written.</source>
        <translation>Das Funkgerät antwortete auf die Frage nach seinem Modell mit &quot;%1&quot;. Varnholt liest und schreibt nur die Codeplugs von MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 und DM-1701. </translation>
    </message>
    <message>
        <source> error: the radio is an %1, the codeplug is for the %2 (%3) </source>
        <translation> Fehler: Das Funkgerät ist ein %1, der Codeplug ist für das %2 (%3) </translation>
    </message>
    <message>
        <source> error: the radio is a %1, the codeplug is for the %2 (%3) </source>
        <translation> Fehler: Das Funkgerät ist ein %1, der Codeplug ist für das %2 (%3) </translation>
    </message>
    <message>
        <source>This codeplug is for the %1 (%2), but the radio is an %3 (%4). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Dieser Codeplug ist für das %1 (%2), aber das Funkgerät ist ein %3 (%4). </translation>
    </message>
    <message>
        <source>This codeplug is for the %1 (%2), but the radio is a %3 (%4). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Dieser Codeplug ist für das %1 (%2), aber das Funkgerät ist ein %3 (%4). </translation>
    </message>
    <message>
        <source> error: the radio is an %1, the codeplug is for a radio of the %2 </source>
        <translation> Fehler: Das Funkgerät ist ein %1, der Codeplug ist für ein Funkgerät der %2 </translation>
    </message>
    <message>
        <source> error: the radio is a %1, the codeplug is for a radio of the %2 </source>
        <translation> Fehler: Das Funkgerät ist ein %1, der Codeplug ist für ein Funkgerät der %2 </translation>
    </message>
    <message>
        <source>This codeplug is for a radio of the %1, but the radio is an %2 (%3). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Dieser Codeplug ist für ein Funkgerät der %1, aber das Funkgerät ist ein %2 (%3). </translation>
    </message>
    <message>
        <source>This codeplug is for a radio of the %1, but the radio is a %2 (%3). <byte value="xd"/>

A codeplug never fits a radio of the other class. Nothing was written.</source>
        <translation>Dieser Codeplug ist für ein Funkgerät der %1, aber das Funkgerät ist ein %2 (%3). </translation>
    </message>
    <message>
        <source>This codeplug is for the %1, but the radio is an %2. The two keep their settings in different places: the radio may show wrong settings. <byte value="xd"/>

Write it anyway?</source>
        <translation>Dieser Codeplug ist für das %1, aber das Funkgerät ist ein %2. Die beiden speichern ihre Einstellungen an unterschiedlichen Stellen: Das Funkgerät zeigt möglicherweise falsche Einstellungen an. </translation>
    </message>
    <message>
        <source>This codeplug is for the %1, but the radio is a %2. The two keep their settings in different places: the radio may show wrong settings. <byte value="xd"/>

Write it anyway?</source>
        <translation>Dieser Codeplug ist für das %1, aber das Funkgerät ist ein %2. Die beiden speichern ihre Einstellungen an unterschiedlichen Stellen: Das Funkgerät zeigt möglicherweise falsche Einstellungen an. </translation>
    </message>
    <message>
        <source> not written: the codeplug is for the %1, the radio is an %2 </source>
        <translation> nicht geschrieben: Der Codeplug ist für das %1, das Funkgerät ist ein %2 </translation>
    </message>
    <message>
        <source> not written: the codeplug is for the %1, the radio is a %2 </source>
        <translation> nicht geschrieben: Der Codeplug ist für das %1, das Funkgerät ist ein %2 </translation>
    </message>
    <message>
        <source> the codeplug for the %1 goes to an %2 as asked </source>
        <translation> der Codeplug für das %1 wird wie gewünscht auf ein %2 geschrieben </translation>
    </message>
    <message>
        <source> the codeplug for the %1 goes to a %2 as asked </source>
        <translation> der Codeplug für das %1 wird wie gewünscht auf ein %2 geschrieben </translation>
    </message>
    <message>
        <source> error: invalid block size </source>
        <translation> Fehler: ungültige Blockgröße </translation>
    </message>
    <message>
        <source> error: block erase %1 </source>
        <translation> Fehler: Block löschen %1 </translation>
    </message>
    <message>
        <source> error: writing block </source>
        <translation> Fehler: Block schreiben </translation>
    </message>
    <message>
        <source>verify codeplug .. </source>
        <translation>Codeplug prüfen .. </translation>
    </message>
    <message>
        <source> error: verify failed at address 0x%1 </source>
        <translation> Fehler: Prüfung an Adresse 0x%1 fehlgeschlagen </translation>
    </message>
    <message>
        <source> error: programming mode </source>
        <translation> Fehler: Programmiermodus </translation>
    </message>
    <message>
        <source> not written: no firmware file was chosen </source>
        <translation> nicht geschrieben: Es wurde keine Firmware-Datei ausgewählt </translation>
    </message>
    <message>
        <source>****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!</source>
        <translation>****   FUNKGERÄT BIS ZUM ENDE NICHT AUSSCHALTEN ODER ABZIEHEN !!</translation>
    </message>
    <message>
        <source>erasing old firmware .. </source>
        <translation>alte Firmware wird gelöscht .. </translation>
    </message>
    <message>
        <source> error: erasing block 0x%1 </source>
        <translation> Fehler: Block 0x%1 löschen </translation>
    </message>
    <message>
        <source>writing new firmware .. </source>
        <translation>neue Firmware wird geschrieben .. </translation>
    </message>
    <message>
        <source> error: weird block number </source>
        <translation> Fehler: seltsame Blocknummer </translation>
    </message>
    <message>
        <source>reading SPI flash chip .. %1 %2 </source>
        <translation>SPI-Flash-Chip wird gelesen .. %1 %2 </translation>
    </message>
    <message>
        <source> error: read flash </source>
        <translation> Fehler: Flash lesen </translation>
    </message>
    <message>
        <source>erasing SPI flash chip sectors .. %1 %2 </source>
        <translation>Sektoren des SPI-Flash-Chips werden gelöscht .. %1 %2 </translation>
    </message>
    <message>
        <source> error: erasing block </source>
        <translation> Fehler: Block löschen </translation>
    </message>
    <message>
        <source> permission denied: install the udev rule %1 and plug the radio in again </source>
        <translation> Zugriff verweigert: Installieren Sie die udev-Regel %1 und stecken Sie das Funkgerät erneut an </translation>
    </message>
    <message>
        <source> radio reported an error: %1 (status %2) </source>
        <translation> Funkgerät meldete einen Fehler: %1 (Status %2) </translation>
    </message>
    <message>
        <source> error: the radio stopped answering: still busy after %1 s </source>
        <translation> Fehler: Das Funkgerät antwortet nicht mehr: nach %1 s noch beschäftigt </translation>
    </message>
    <message>
        <source> error: the radio stopped answering: still not ready after %1 s </source>
        <translation> Fehler: Das Funkgerät antwortet nicht mehr: nach %1 s noch nicht bereit </translation>
    </message>
    <message>
        <source>The radio stopped answering: it was still busy after %1 s.</source>
        <translation>Das Funkgerät antwortet nicht mehr: Es war nach %1 s noch beschäftigt.</translation>
    </message>
    <message>
        <source>The radio stopped answering: it was still not ready after %1 s.</source>
        <translation>Das Funkgerät antwortet nicht mehr: Es war nach %1 s noch nicht bereit.</translation>
    </message>
    <message>
        <source>Bad LibUSB connection. The radio&apos;s answers are garbled: unplug it, use another cable or USB port, and try again.</source>
        <translation>Schlechte LibUSB-Verbindung. Die Antworten des Funkgeräts sind verstümmelt: Ziehen Sie es ab, verwenden Sie ein anderes Kabel oder einen anderen USB-Anschluss und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unknown SPI flash: %1, please report</source>
        <translation>Unbekannter SPI-Flash: %1, bitte melden</translation>
    </message>
    <message>
        <source>Opening %1 </source>
        <translation>%1 wird geöffnet </translation>
    </message>
    <message>
        <source> open failed </source>
        <translation> Öffnen fehlgeschlagen </translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source> the radio is in use by another program </source>
        <translation> das Funkgerät wird von einem anderen Programm verwendet </translation>
    </message>
    <message>
        <source>the radio is in use by another program; close that program first</source>
        <translation>das Funkgerät wird von einem anderen Programm verwendet; schließen Sie zuerst dieses Programm</translation>
    </message>
    <message>
        <source>the radio is no longer connected</source>
        <translation>das Funkgerät ist nicht mehr angeschlossen</translation>
    </message>
    <message>
        <source>the USB system reported &quot;%1&quot;</source>
        <translation>das USB-System meldete &quot;%1&quot;</translation>
    </message>
    <message>
        <source> get dfu descriptor failed </source>
        <translation> DFU-Deskriptor konnte nicht abgerufen werden </translation>
    </message>
    <message>
        <source>it does not describe a DFU interface</source>
        <translation>es beschreibt keine DFU-Schnittstelle</translation>
    </message>
    <message>
        <source> invalid block size </source>
        <translation> ungültige Blockgröße </translation>
    </message>
    <message>
        <source>Bad DFU protocol version. Should be 1.1A </source>
        <translation>Falsche DFU-Protokollversion. Sollte 1.1A sein </translation>
    </message>
    <message>
        <source> error: select current config </source>
        <translation> Fehler: aktuelle Konfiguration auswählen </translation>
    </message>
    <message>
        <source>it refused alternate setting %1 of its DFU interface</source>
        <translation>es lehnte die alternative Einstellung %1 seiner DFU-Schnittstelle ab</translation>
    </message>
    <message>
        <source>it stopped answering</source>
        <translation>es antwortet nicht mehr</translation>
    </message>
    <message>
        <source>unit is READ PROTECTED </source>
        <translation>Gerät ist LESEGESCHÜTZT </translation>
    </message>
    <message>
        <source>unit is not read protected </source>
        <translation>Gerät ist nicht lesegeschützt </translation>
    </message>
    <message>
        <source>SPI flash chip: %1 bytes, %2</source>
        <translation>SPI-Flash-Chip: %1 Bytes, %2</translation>
    </message>
    <message>
        <source>Permission denied opening the radio %1.

Install the udev rule %2 (see docs/radio.md), then unplug the radio and plug it in again.</source>
        <translation>Zugriff verweigert beim Öffnen des Funkgeräts %1.

Installieren Sie die udev-Regel %2 (siehe docs/radio.md), ziehen Sie dann das Funkgerät ab und stecken Sie es erneut an.</translation>
    </message>
    <message>
        <source>it did not answer as a radio does</source>
        <translation>es antwortete nicht wie ein Funkgerät</translation>
    </message>
    <message>
        <source>Could not open the radio %1: %2. <byte value="xd"/>

Nothing was written to it. Unplug the radio, switch it off and on again, plug it in and try once more.</source>
        <translation>Das Funkgerät %1 konnte nicht geöffnet werden: %2. </translation>
    </message>
    <message>
        <source>rebooting the radio .. </source>
        <translation>Funkgerät wird neu gestartet .. </translation>
    </message>
    <message>
        <source>rebooting the radio ..</source>
        <translation>Funkgerät wird neu gestartet ..</translation>
    </message>
    <message>
        <source>erasing radio memory sectors .. %1 %2 </source>
        <translation>Speichersektoren des Funkgeräts werden gelöscht .. %1 %2 </translation>
    </message>
    <message>
        <source> error: writing sector </source>
        <translation> Fehler: Sektor schreiben </translation>
    </message>
    <message>
        <source> sector %1 is not blank: erasing it again after a %2 ms wait (try %3 of %4) </source>
        <translation> Sektor %1 ist nicht leer: wird nach %2 ms Wartezeit erneut gelöscht (Versuch %3 von %4) </translation>
    </message>
    <message>
        <source> sector %1 differs: erasing and writing it again after a %2 ms wait (try %3 of %4) </source>
        <translation> Sektor %1 weicht ab: wird nach %2 ms Wartezeit erneut gelöscht und geschrieben (Versuch %3 von %4) </translation>
    </message>
    <message>
        <source> error: no flash chip size </source>
        <translation> Fehler: keine Größe des Flash-Chips </translation>
    </message>
    <message>
        <source> error: flash chip size too small </source>
        <translation> Fehler: Flash-Chip zu klein </translation>
    </message>
    <message>
        <source> error: erasing flash chip sectors </source>
        <translation> Fehler: Sektoren des Flash-Chips löschen </translation>
    </message>
    <message>
        <source>erased %1 sector, %2 bytes from %3 to %4</source>
        <translation>%1 Sektor gelöscht, %2 Bytes von %3 bis %4</translation>
    </message>
    <message>
        <source>erased %1 sectors, %2 bytes from %3 to %4</source>
        <translation>%1 Sektoren gelöscht, %2 Bytes von %3 bis %4</translation>
    </message>
    <message>
        <source>writing user database .. </source>
        <translation>Benutzerdatenbank wird geschrieben .. </translation>
    </message>
    <message>
        <source>wrote %1 bytes at %2</source>
        <translation>%1 Bytes an %2 geschrieben</translation>
    </message>
    <message>
        <source>reading the user database back .. </source>
        <translation>Benutzerdatenbank wird zurückgelesen .. </translation>
    </message>
    <message>
        <source> error: sector %1 still differs after %2 tries </source>
        <translation> Fehler: Sektor %1 weicht nach %2 Versuchen noch immer ab </translation>
    </message>
    <message>
        <source>The SPI flash sector at 0x%1 did not take the data after %2 tries.</source>
        <translation>Der SPI-Flash-Sektor an 0x%1 hat die Daten nach %2 Versuchen nicht übernommen.</translation>
    </message>
    <message>
        <source>The radio memory sector at 0x%1 did not take the data after %2 tries.</source>
        <translation>Der Speichersektor des Funkgeräts an 0x%1 hat die Daten nach %2 Versuchen nicht übernommen.</translation>
    </message>
    <message>
        <source> sector %1 now holds its data </source>
        <translation> Sektor %1 enthält jetzt seine Daten </translation>
    </message>
    <message>
        <source>read back and compared: the flash holds the image (%1 sector)</source>
        <translation>zurückgelesen und verglichen: Der Flash enthält das Abbild (%1 Sektor)</translation>
    </message>
    <message>
        <source>read back and compared: the flash holds the image (%1 sectors)</source>
        <translation>zurückgelesen und verglichen: Der Flash enthält das Abbild (%1 Sektoren)</translation>
    </message>
    <message>
        <source>read back and compared: the memory holds the image (%1 sector)</source>
        <translation>zurückgelesen und verglichen: Der Speicher enthält das Abbild (%1 Sektor)</translation>
    </message>
    <message>
        <source>read back and compared: the memory holds the image (%1 sectors)</source>
        <translation>zurückgelesen und verglichen: Der Speicher enthält das Abbild (%1 Sektoren)</translation>
    </message>
    <message>
        <source>checking the erased sectors .. </source>
        <translation>gelöschte Sektoren werden geprüft .. </translation>
    </message>
    <message>
        <source> error: sector %1 is still not blank after %2 tries </source>
        <translation> Fehler: Sektor %1 ist nach %2 Versuchen noch immer nicht leer </translation>
    </message>
    <message>
        <source>The SPI flash sector at 0x%1 could not be erased after %2 tries.</source>
        <translation>Der SPI-Flash-Sektor an 0x%1 konnte nach %2 Versuchen nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The radio memory sector at 0x%1 could not be erased after %2 tries.</source>
        <translation>Der Speichersektor des Funkgeräts an 0x%1 konnte nach %2 Versuchen nicht gelöscht werden.</translation>
    </message>
    <message>
        <source> done: %1 erases repeated </source>
        <translation> fertig: %1 Löschvorgänge wiederholt </translation>
    </message>
    <message>
        <source>writing an empty user database .. </source>
        <translation>leere Benutzerdatenbank wird geschrieben .. </translation>
    </message>
    <message>
        <source> error: the empty list did not take </source>
        <translation> Fehler: Die leere Liste wurde nicht übernommen </translation>
    </message>
    <message>
        <source>Radio memory at 0x%1 did not take the empty list.</source>
        <translation>Der Funkgerätespeicher an 0x%1 hat die leere Liste nicht übernommen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the USB device. <byte value="xd"/>

%1</source>
        <translation>Das USB-Gerät konnte nicht geöffnet werden. </translation>
    </message>
    <message>
        <source>No SPI flash chip size .. we need it. </source>
        <translation>Keine Größe des SPI-Flash-Chips .. sie wird benötigt. </translation>
    </message>
    <message>
        <source>user database of the %1: the radio memory from %2</source>
        <translation>Benutzerdatenbank des %1: der Funkgerätespeicher ab %2</translation>
    </message>
    <message>
        <source>user database of the %1: the SPI flash chip from %2</source>
        <translation>Benutzerdatenbank des %1: der SPI-Flash-Chip ab %2</translation>
    </message>
    <message>
        <source>Nothing written: cancelled before erasing.</source>
        <translation>Nichts geschrieben: vor dem Löschen abgebrochen.</translation>
    </message>
    <message>
        <source>None of the chosen entries can be written; the radio is unchanged.</source>
        <translation>Keiner der ausgewählten Einträge kann geschrieben werden; das Funkgerät ist unverändert.</translation>
    </message>
    <message>
        <source>User database written: %1 entries</source>
        <translation>Benutzerdatenbank geschrieben: %1 Einträge</translation>
    </message>
    <message>
        <source>Failed to write the database.</source>
        <translation>Die Datenbank konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Nothing was erased: the radio keeps its user database.</source>
        <translation>Es wurde nichts gelöscht: Das Funkgerät behält seine Benutzerdatenbank.</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1 emergency systems </source>
        <translation>%1 Notrufsysteme </translation>
    </message>
    <message>
        <source>%1 zones </source>
        <translation>%1 Zonen </translation>
    </message>
    <message>
        <source>%1 scan lists </source>
        <translation>%1 Scanlisten </translation>
    </message>
    <message>
        <source>%1 DTMF settings </source>
        <translation>%1 DTMF-Einstellungen </translation>
    </message>
    <message>
        <source>%1 GPS settings </source>
        <translation>%1 GPS-Einstellungen </translation>
    </message>
    <message>
        <source>%1 channels </source>
        <translation>%1 Kanäle </translation>
    </message>
    <message>
        <source>%1 VFO settings </source>
        <translation>%1 VFO-Einstellungen </translation>
    </message>
    <message>
        <source>%1 side buttons </source>
        <translation>%1 Seitentasten </translation>
    </message>
    <message>
        <source>%1 key pad contacts </source>
        <translation>%1 Zifferntasten-Kontakte </translation>
    </message>
    <message>
        <source>%1 groups </source>
        <translation>%1 Gruppen </translation>
    </message>
    <message>
        <source>%1 one touch button accesses </source>
        <translation>%1 One-Touch-Zugriffe </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used in .. </source>
        <translation>&quot;%1&quot; wird verwendet in .. </translation>
    </message>
</context>
<context>
    <name>RepeaterBrowser</name>
    <message>
        <source>DMR amateur repeater list %1 </source>
        <translation>DMR-Amateurfunk-Relaisliste %1 </translation>
    </message>
    <message>
        <source>DMR amateur repeater list  %1 of %2 selected </source>
        <translation>DMR-Amateurfunk-Relaisliste  %1 von %2 ausgewählt </translation>
    </message>
</context>
<context>
    <name>RepeaterChannels</name>
    <message>
        <source>Added %1 new channels .. 2 slots per repeater</source>
        <translation>%1 neue Kanäle hinzugefügt .. 2 Zeitschlitze pro Relais</translation>
    </message>
    <message>
        <source>Skipped %1 repeater whose frequencies the radio cannot hold.</source>
        <translation>%1 Relais übersprungen, dessen Frequenzen das Funkgerät nicht speichern kann.</translation>
    </message>
    <message>
        <source>Skipped %1 repeaters whose frequencies the radio cannot hold.</source>
        <translation>%1 Relais übersprungen, deren Frequenzen das Funkgerät nicht speichern kann.</translation>
    </message>
    <message>
        <source>Skipped %1 repeater without a frequency.</source>
        <translation>%1 Relais ohne Frequenz übersprungen.</translation>
    </message>
    <message>
        <source>Skipped %1 repeaters without a frequency.</source>
        <translation>%1 Relais ohne Frequenz übersprungen.</translation>
    </message>
    <message>
        <source>Zone %1 holds %2 of them.</source>
        <translation>Zone %1 enthält %2 davon.</translation>
    </message>
    <message>
        <source>%1 did not fit into the zone.</source>
        <translation>%1 passte nicht mehr in die Zone.</translation>
    </message>
    <message>
        <source>ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (nicht in der Liste)</translation>
    </message>
    <message>
        <source>%1 (no frequency)</source>
        <translation>%1 (keine Frequenz)</translation>
    </message>
    <message>
        <source>%1 %2 MHz / %3 MHz (outside the radio&apos;s bands)</source>
        <translation>%1 %2 MHz / %3 MHz (außerhalb der Frequenzbereiche des Funkgeräts)</translation>
    </message>
    <message>
        <source>%1 %2 MHz (outside the radio&apos;s bands)</source>
        <translation>%1 %2 MHz (außerhalb der Frequenzbereiche des Funkgeräts)</translation>
    </message>
    <message>
        <source>Skipped: %1 and %2 more</source>
        <translation>Übersprungen: %1 und %2 weitere</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>RepeaterDatabase</name>
    <message>
        <source>imported %1, skipped %2</source>
        <translation>%1 importiert, %2 übersprungen</translation>
    </message>
    <message>
        <source>Parsing the database</source>
        <translation>Datenbank wird eingelesen</translation>
    </message>
    <message>
        <source>%1; this list would make it hold more. Nothing was imported.</source>
        <translation>%1; mit dieser Liste wären es mehr. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Sorting the new repeaters</source>
        <translation>Neue Relais werden sortiert</translation>
    </message>
    <message>
        <source>Adding the new repeaters into the database</source>
        <translation>Neue Relais werden in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <source>repeater ID %1 out of range</source>
        <translation>Relais-ID %1 außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>unterminated text in repeater %1</source>
        <translation>nicht abgeschlossener Text in Relais %1</translation>
    </message>
    <message>
        <source>negative frequency in repeater %1</source>
        <translation>negative Frequenz in Relais %1</translation>
    </message>
    <message>
        <source>colour code out of range in repeater %1</source>
        <translation>Farbcode außerhalb des gültigen Bereichs in Relais %1</translation>
    </message>
    <message>
        <source>offset out of range in repeater %1</source>
        <translation>Ablage außerhalb des gültigen Bereichs in Relais %1</translation>
    </message>
    <message>
        <source>negative map value in repeater %1</source>
        <translation>negativer Kartenwert in Relais %1</translation>
    </message>
    <message>
        <source>coordinates out of range in repeater %1</source>
        <translation>Koordinaten außerhalb des gültigen Bereichs in Relais %1</translation>
    </message>
    <message>
        <source>repeater IDs not ascending and unique</source>
        <translation>Relais-IDs nicht aufsteigend und eindeutig</translation>
    </message>
    <message>
        <source>shorter than its header</source>
        <translation>kürzer als der Dateikopf</translation>
    </message>
    <message>
        <source>larger than 1 GiB</source>
        <translation>größer als 1 GiB</translation>
    </message>
    <message>
        <source>read failed</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>not a repeater cache file</source>
        <translation>keine Relais-Cache-Datei</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>Prüfsumme des Dateikopfs</translation>
    </message>
    <message>
        <source>size field does not match the entry count</source>
        <translation>Größenfeld passt nicht zur Anzahl der Einträge</translation>
    </message>
    <message>
        <source>too many entries</source>
        <translation>zu viele Einträge</translation>
    </message>
    <message>
        <source>file size does not match the entry count</source>
        <translation>Dateigröße passt nicht zur Anzahl der Einträge</translation>
    </message>
    <message>
        <source>stored block size does not match the file</source>
        <translation>gespeicherte Blockgröße passt nicht zur Datei</translation>
    </message>
    <message>
        <source>compressed block too small for the entry count</source>
        <translation>komprimierter Block zu klein für die Anzahl der Einträge</translation>
    </message>
    <message>
        <source>compressed block too large</source>
        <translation>komprimierter Block zu groß</translation>
    </message>
    <message>
        <source>compressed block checksum</source>
        <translation>Prüfsumme des komprimierten Blocks</translation>
    </message>
    <message>
        <source>unknown storage type %1</source>
        <translation>unbekannte Speicherart %1</translation>
    </message>
    <message>
        <source>compressed block does not unpack to the entries</source>
        <translation>komprimierter Block ergibt entpackt nicht die Einträge</translation>
    </message>
    <message>
        <source>entry checksum</source>
        <translation>Prüfsumme eines Eintrags</translation>
    </message>
    <message>
        <source>The repeater database holds at most %1 repeaters, as many as its cache file (at most 1 GiB) can keep</source>
        <translation>Die Relaisdatenbank fasst höchstens %1 Relais, so viele, wie ihre Cache-Datei (höchstens 1 GiB) aufnehmen kann</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Could not save the repeater database to %1</source>
        <translation>Die Relaisdatenbank konnte nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>RepeaterDownload</name>
    <message>
        <source>Download failed. %1: %2</source>
        <translation>Herunterladen fehlgeschlagen. %1: %2</translation>
    </message>
    <message>
        <source>Download failed. %1 holds no repeater list (%2)</source>
        <translation>Herunterladen fehlgeschlagen. %1 enthält keine Relaisliste (%2)</translation>
    </message>
    <message>
        <source>Could not save the downloaded data to %1</source>
        <translation>Die heruntergeladenen Daten konnten nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>RxGroupBlock</name>
    <message>
        <source>Delete the group ? </source>
        <translation>Gruppe löschen ? </translation>
    </message>
</context>
<context>
    <name>ScanListBlock</name>
    <message>
        <source>Delete the scan list ? </source>
        <translation>Scanliste löschen ? </translation>
    </message>
</context>
<context>
    <name>SettingTable</name>
    <message>
        <source>Power-On-Password must be 8 characters in length, or empty</source>
        <translation>Das Einschalt-Passwort muss 8 Zeichen lang oder leer sein</translation>
    </message>
    <message>
        <source>Power-On password must be 8 characters in length, or empty</source>
        <translation>Das Einschalt-Passwort muss 8 Zeichen lang oder leer sein</translation>
    </message>
    <message>
        <source>Radio-Program password must be 8 characters in length, or empty</source>
        <translation>Das Programmier-Passwort muss 8 Zeichen lang oder leer sein</translation>
    </message>
    <message>
        <source>%1, or the stored number as 0x..</source>
        <translation>%1 oder die gespeicherte Zahl als 0x..</translation>
    </message>
    <message>
        <source>one of %1 (or the stored code)</source>
        <translation>einer der Werte %1 (oder der gespeicherte Code)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>&quot;%1&quot; oder &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a number from 0 to 16777215</source>
        <translation>eine Zahl von 0 bis 16777215</translation>
    </message>
    <message>
        <source>at most %1 ASCII characters (space to ~)</source>
        <translation>höchstens %1 ASCII-Zeichen (Leerzeichen bis ~)</translation>
    </message>
    <message>
        <source>exactly 8 digits, or empty for none</source>
        <translation>genau 8 Ziffern oder leer für keines</translation>
    </message>
    <message>
        <source>at most 8 digits, or empty for none</source>
        <translation>höchstens 8 Ziffern oder leer für keines</translation>
    </message>
    <message>
        <source>%1: no codeplug</source>
        <translation>%1: kein Codeplug</translation>
    </message>
    <message>
        <source>%1: not a setting of this radio model</source>
        <translation>%1: keine Einstellung dieses Funkgerätemodells</translation>
    </message>
    <message>
        <source>%1: shown read-only for this radio model</source>
        <translation>%1: bei diesem Funkgerätemodell schreibgeschützt angezeigt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not accepted; give %3</source>
        <translation>%1: &quot;%2&quot; wird nicht angenommen; geben Sie %3 an</translation>
    </message>
    <message>
        <source>%1: %2 clamped to %3</source>
        <translation>%1: %2 auf %3 begrenzt</translation>
    </message>
</context>
<context>
    <name>TextMessageBlock</name>
    <message>
        <source>Delete the text message ? </source>
        <translation>Textnachricht löschen ? </translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>%1 of %2 entries fit in the radio&apos;s %3</source>
        <translation>%1 von %2 Einträgen passen in das Funkgerät (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 entries fit in the radio&apos;s user database (at most %3)</source>
        <translation>%1 von %2 Einträgen passen in die Benutzerdatenbank des Funkgeräts (höchstens %3)</translation>
    </message>
</context>
<context>
    <name>varnholt::AddToChannelsDialog</name>
    <message>
        <source>Add to channels</source>
        <translation>Zu Kanälen hinzufügen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Also put the new channels into a new zone of this name (leave empty for none)</source>
        <translation>Die neuen Kanäle zusätzlich in eine neue Zone dieses Namens legen (leer lassen für keine)</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Neue Zone</translation>
    </message>
    <message>
        <source>The transmit contact of every new channel</source>
        <translation>Der Sendekontakt jedes neuen Kanals</translation>
    </message>
    <message>
        <source>Tx contact</source>
        <translation>Sendekontakt</translation>
    </message>
    <message>
        <source>The receive group list of every new channel</source>
        <translation>Die Empfangsgruppenliste jedes neuen Kanals</translation>
    </message>
    <message>
        <source>Rx group list</source>
        <translation>Empfangsgruppenliste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Add the selected repeater to the channels list (time slots 1 and 2) ?</source>
        <translation>Das ausgewählte Relais zur Kanalliste hinzufügen (Zeitschlitze 1 und 2) ?</translation>
    </message>
    <message>
        <source>Add the %1 selected repeaters to the channels list (time slots 1 and 2) ?</source>
        <translation>Die %1 ausgewählten Relais zur Kanalliste hinzufügen (Zeitschlitze 1 und 2) ?</translation>
    </message>
</context>
<context>
    <name>varnholt::BasicPage</name>
    <message>
        <source>Basic radio information </source>
        <translation>Grunddaten des Funkgeräts </translation>
    </message>
    <message>
        <source>The radio&apos;s frequency range as stored in the codeplug</source>
        <translation>Frequenzbereich des Funkgeräts, wie im Codeplug gespeichert</translation>
    </message>
    <message>
        <source>Model </source>
        <translation>Modell </translation>
    </message>
    <message>
        <source>Frequency range A </source>
        <translation>Frequenzbereich A </translation>
    </message>
    <message>
        <source>Frequency range B </source>
        <translation>Frequenzbereich B </translation>
    </message>
    <message>
        <source>Serial number </source>
        <translation>Seriennummer </translation>
    </message>
    <message>
        <source>Last programmed </source>
        <translation>Zuletzt programmiert </translation>
    </message>
    <message>
        <source>CPS software version </source>
        <translation>CPS-Softwareversion </translation>
    </message>
    <message>
        <source>Hardware version </source>
        <translation>Hardwareversion </translation>
    </message>
    <message>
        <source>MCU version </source>
        <translation>MCU-Version </translation>
    </message>
    <message>
        <source>Device ID </source>
        <translation>Geräte-ID </translation>
    </message>
    <message>
        <source>Change frequency range %1 to %2?

Channels outside the new band will not move: </source>
        <translation>Frequenzbereich %1 auf %2 ändern?

Kanäle außerhalb des neuen Bandes werden nicht verschoben: </translation>
    </message>
    <message>
        <source>none of them lies outside the radio&apos;s bands then.</source>
        <translation>Es liegt dann keiner außerhalb der Bänder des Funkgeräts.</translation>
    </message>
    <message>
        <source>1 channel will lie outside the radio&apos;s bands and keep its frequencies until you change them.</source>
        <translation>1 Kanal liegt dann außerhalb der Bänder des Funkgeräts und behält seine Frequenzen, bis Sie sie ändern.</translation>
    </message>
    <message>
        <source>%1 channels will lie outside the radio&apos;s bands and keep their frequencies until you change them.</source>
        <translation>%1 Kanäle liegen dann außerhalb der Bänder des Funkgeräts und behalten ihre Frequenzen, bis Sie sie ändern.</translation>
    </message>
</context>
<context>
    <name>varnholt::ButtonsPage</name>
    <message>
        <source>Buttons </source>
        <translation>Tasten </translation>
    </message>
    <message>
        <source>Short Press</source>
        <translation>Kurz drücken</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>Lang drücken</translation>
    </message>
    <message>
        <source>The required time for your side button long presses</source>
        <translation>Wie lange eine Seitentaste für einen langen Druck gehalten werden muss</translation>
    </message>
    <message>
        <source>One Touch Access </source>
        <translation>One Touch Access </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Rufart</translation>
    </message>
    <message>
        <source>Message / DTMF Encode</source>
        <translation>Nachricht / DTMF-Codierung</translation>
    </message>
    <message>
        <source>Number Key Quick Contact Access </source>
        <translation>Kontakt-Schnellwahl über Zifferntasten </translation>
    </message>
    <message>
        <source>Num Key</source>
        <translation>Zifferntaste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>DTMF-%1</source>
        <translation>DTMF-%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>varnholt::ChannelRecordEditor</name>
    <message>
        <source> Mode </source>
        <translation> Modus </translation>
    </message>
    <message>
        <source> Analogue Bandwidth </source>
        <translation> Analog-Bandbreite </translation>
    </message>
    <message>
        <source> Tx Power </source>
        <translation> Sendeleistung </translation>
    </message>
    <message>
        <source>Analogue Squelch </source>
        <translation>Analog-Rauschsperre </translation>
    </message>
    <message>
        <source> Rx Relative Frequency </source>
        <translation> RX-Relativfrequenz </translation>
    </message>
    <message>
        <source> Tx Relative Frequency </source>
        <translation> TX-Relativfrequenz </translation>
    </message>
    <message>
        <source>Copy Rx Frequency to Tx Frequency </source>
        <translation>Empfangsfrequenz in Sendefrequenz kopieren </translation>
    </message>
    <message>
        <source>Copy Tx Frequency to Rx Frequency </source>
        <translation>Sendefrequenz in Empfangsfrequenz kopieren </translation>
    </message>
    <message>
        <source>Swap Rx and Tx Frequencies </source>
        <translation>Empfangs- und Sendefrequenz tauschen </translation>
    </message>
    <message>
        <source>Rx Freq (MHz) </source>
        <translation>RX-Frequenz (MHz) </translation>
    </message>
    <message>
        <source>Tx Freq (MHz) </source>
        <translation>TX-Frequenz (MHz) </translation>
    </message>
    <message>
        <source>Offset Freq (MHz) </source>
        <translation>Ablage (MHz) </translation>
    </message>
    <message>
        <source>Tx allow rule/condition</source>
        <translation>Bedingung, unter der gesendet werden darf</translation>
    </message>
    <message>
        <source>Admit Criteria </source>
        <translation>Sendefreigabe </translation>
    </message>
    <message>
        <source>Frequency Step </source>
        <translation>Schrittweite </translation>
    </message>
    <message>
        <source>Scan List </source>
        <translation>Scanliste </translation>
    </message>
    <message>
        <source>Tx Time Out </source>
        <translation>Sendezeitlimit </translation>
    </message>
    <message>
        <source>How long before the radio stops transmitting after you press and hold the PTT button </source>
        <translation>Wie lange das Funkgerät bei gedrückt gehaltener PTT-Taste sendet, bevor es das Senden beendet </translation>
    </message>
    <message>
        <source>Tx Time Out Rekey Delay </source>
        <translation>Sperrzeit nach Zeitlimit </translation>
    </message>
    <message>
        <source>Talk Around </source>
        <translation>Talkaround </translation>
    </message>
    <message>
        <source>Radio switches to transmitting on your Rx freq if the repeater is out of range</source>
        <translation>Das Funkgerät sendet auf Ihrer Empfangsfrequenz, wenn das Relais außer Reichweite ist</translation>
    </message>
    <message>
        <source>Disable PTT </source>
        <translation>PTT sperren </translation>
    </message>
    <message>
        <source>Disables the PTT </source>
        <translation>Sperrt die PTT-Taste </translation>
    </message>
    <message>
        <source>VOX </source>
        <translation>VOX </translation>
    </message>
    <message>
        <source>Voice Operated Transmission</source>
        <translation>Sprachgesteuertes Senden</translation>
    </message>
    <message>
        <source>Lone Worker</source>
        <translation>Alleinarbeiter</translation>
    </message>
    <message>
        <source>Enables lone worker mode </source>
        <translation>Schaltet den Alleinarbeiter-Modus ein </translation>
    </message>
    <message>
        <source>Auto Scan </source>
        <translation>Auto-Scan </translation>
    </message>
    <message>
        <source> Digital </source>
        <translation> Digital </translation>
    </message>
    <message>
        <source>Tx GPS Info </source>
        <translation>GPS-Info senden </translation>
    </message>
    <message>
        <source>Rx GPS Info </source>
        <translation>GPS-Info empfangen </translation>
    </message>
    <message>
        <source>Compressed UDP Data Header </source>
        <translation>Komprimierter UDP-Header </translation>
    </message>
    <message>
        <source>Emergency Alarm Ack </source>
        <translation>Notruf-Quittung </translation>
    </message>
    <message>
        <source>Private Call Confirmed </source>
        <translation>Einzelruf bestätigt </translation>
    </message>
    <message>
        <source>Data Call Confirmed </source>
        <translation>Datenruf bestätigt </translation>
    </message>
    <message>
        <source>In Call Criteria </source>
        <translation>Sendefreigabe im Ruf </translation>
    </message>
    <message>
        <source>Emergency System </source>
        <translation>Notrufsystem </translation>
    </message>
    <message>
        <source>Voice Encryption </source>
        <translation>Sprachverschlüsselung </translation>
    </message>
    <message>
        <source>DCDM Switch </source>
        <translation>DCDM-Schalter </translation>
    </message>
    <message>
        <source>GPS System </source>
        <translation>GPS-System </translation>
    </message>
    <message>
        <source>Tx Contact Destination </source>
        <translation>Sendekontakt </translation>
    </message>
    <message>
        <source>Rx Group List </source>
        <translation>RX-Gruppenliste </translation>
    </message>
    <message>
        <source>Colour Code </source>
        <translation>Farbcode </translation>
    </message>
    <message>
        <source>Time Slot </source>
        <translation>Zeitschlitz </translation>
    </message>
    <message>
        <source> Analogue </source>
        <translation> Analog </translation>
    </message>
    <message>
        <source>Rx CTCSS / CDCSS </source>
        <translation>RX CTCSS / CDCSS </translation>
    </message>
    <message>
        <source>Tx CTCSS / CDCSS </source>
        <translation>TX CTCSS / CDCSS </translation>
    </message>
    <message>
        <source>CTCSS Tail Reversal </source>
        <translation>CTCSS-Phasenumkehr </translation>
    </message>
    <message>
        <source>Non-QT/DQT Turn Off Freq </source>
        <translation>Abschaltfrequenz ohne QT/DQT </translation>
    </message>
    <message>
        <source>Rx Signalling System </source>
        <translation>RX-Signalisierung </translation>
    </message>
    <message>
        <source>Tx Signalling System </source>
        <translation>TX-Signalisierung </translation>
    </message>
    <message>
        <source>Reverse Burst </source>
        <translation>Phasenumkehr-Burst </translation>
    </message>
    <message>
        <source>Sends a short trailing 180deg out of phase CTCSS burst  to quickly close the receiving ends squelch </source>
        <translation>Sendet am Ende einen kurzen, um 180° phasenverschobenen CTCSS-Burst, damit die Rauschsperre der Gegenstelle sofort schließt </translation>
    </message>
    <message>
        <source>Display PTT ID</source>
        <translation>PTT-ID anzeigen</translation>
    </message>
    <message>
        <source>Decode %1 </source>
        <translation>Decodierung %1 </translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands: %2 MHz was stored instead</source>
        <translation>%1 MHz liegt außerhalb der Bänder des Funkgeräts: stattdessen wurde %2 MHz gespeichert</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>How long you have to wait after the above Tx time out occurred before once again using the PTT button</source>
        <translation>Wartezeit nach Ablauf der obigen Sendezeitbegrenzung (TOT), bevor die PTT-Taste wieder benutzt werden kann</translation>
    </message>
    <message>
        <source>Automatically starts scanning when this channel is selected</source>
        <translation>Startet den Scan automatisch, wenn dieser Kanal gewählt wird</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Infinite </source>
        <translation>Unendlich </translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Off </source>
        <translation>Aus </translation>
    </message>
    <message>
        <source>DTMF %1 </source>
        <translation>DTMF %1 </translation>
    </message>
    <message>
        <source>None </source>
        <translation>Keine </translation>
    </message>
    <message>
        <source>Basic %1 </source>
        <translation>Basis %1 </translation>
    </message>
    <message>
        <source>Enhanced %1 </source>
        <translation>Erweitert %1 </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Hard </source>
        <translation>Hart </translation>
    </message>
    <message>
        <source>Normal </source>
        <translation>Normal </translation>
    </message>
    <message>
        <source>%1 deg </source>
        <translation>%1 Grad </translation>
    </message>
    <message>
        <source>Silent </source>
        <translation>Lautlos </translation>
    </message>
    <message>
        <source>Always </source>
        <translation>Immer </translation>
    </message>
    <message>
        <source>Follow Admit Criteria </source>
        <translation>Wie Zulassungskriterium </translation>
    </message>
    <message>
        <source>Tx Interrupt </source>
        <translation>Tx-Unterbrechung </translation>
    </message>
    <message>
        <source>Leader </source>
        <translation>Leader </translation>
    </message>
    <message>
        <source>MS </source>
        <translation>MS </translation>
    </message>
    <message>
        <source>Channel Free </source>
        <translation>Kanal frei </translation>
    </message>
    <message>
        <source>Correct CTCSS / CDCSS </source>
        <translation>Richtiger CTCSS / CDCSS </translation>
    </message>
</context>
<context>
    <name>varnholt::ChannelsPage</name>
    <message>
        <source>Chan</source>
        <translation>Kan.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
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
        <translation>Slot</translation>
    </message>
    <message>
        <source>Contact / group list</source>
        <translation>Kontakt / Gruppenliste</translation>
    </message>
    <message>
        <source>Click a column to sort the list by it; &quot;Chan&quot; is the channel order</source>
        <translation>Klicken Sie auf eine Spalte, um die Liste danach zu sortieren; „Kan.“ ist die Kanalreihenfolge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a channel after the last one</source>
        <translation>Einen Kanal nach dem letzten anfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einschieben</translation>
    </message>
    <message>
        <source>Insert a channel before the selected one</source>
        <translation>Einen Kanal vor dem ausgewählten einschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected channels</source>
        <translation>Ausgewählte Kanäle löschen</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Eintrag um 1 Stelle nach oben verschieben</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Eintrag um 1 Stelle nach unten verschieben</translation>
    </message>
    <message>
        <source>Move entry up by 10 places</source>
        <translation>Eintrag um 10 Stellen nach oben verschieben</translation>
    </message>
    <message>
        <source>Move entry down by 10 places</source>
        <translation>Eintrag um 10 Stellen nach unten verschieben</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import channels from a CSV file</source>
        <translation>Kanäle aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export the channels to a CSV file</source>
        <translation>Kanäle in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Filter channel list</source>
        <translation>Kanalliste filtern</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Select all analogue channels</source>
        <translation>Alle analogen Kanäle auswählen</translation>
    </message>
    <message>
        <source>Select all digital channels </source>
        <translation>Alle digitalen Kanäle auswählen </translation>
    </message>
    <message>
        <source>Moving works in channel order: click &quot;Chan&quot; to sort by channel number</source>
        <translation>Verschieben geht nur in Kanalreihenfolge: Klicken Sie auf „Kan.“, um nach Kanalnummer zu sortieren</translation>
    </message>
    <message>
        <source>Export channels</source>
        <translation>Kanäle exportieren</translation>
    </message>
    <message>
        <source>Import channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>varnholt::CheckDialog</name>
    <message>
        <source>Check codeplug</source>
        <translation>Codeplug prüfen</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Double-click a finding to go to its page and record.</source>
        <translation>Ein Doppelklick auf einen Befund springt zu dessen Seite und Eintrag.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Slot %1 holds no codeplug.</source>
        <translation>Platz %1 enthält keinen Codeplug.</translation>
    </message>
    <message>
        <source>Slot %1: nothing found that the radio would trip over.</source>
        <translation>Platz %1: nichts gefunden, woran das Funkgerät scheitern würde.</translation>
    </message>
    <message>
        <source>Slot %1: %2 error(s), %3 warning(s). A write with errors asks first.</source>
        <translation>Platz %1: %2 Fehler, %3 Warnung(en). Vor dem Schreiben mit Fehlern wird nachgefragt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>page: finding</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The codeplug check found 1 error the radio may trip over:
%1</source>
        <translation>Die Codeplug-Prüfung hat 1 Fehler gefunden, über den das Funkgerät stolpern kann:
%1</translation>
    </message>
    <message>
        <source>The codeplug check found %1 errors the radio may trip over:
%2</source>
        <translation>Die Codeplug-Prüfung hat %1 Fehler gefunden, über die das Funkgerät stolpern kann:
%2</translation>
    </message>
    <message>
        <source>
... and %1 more (Check codeplug lists them all).</source>
        <translation>
... und %1 weitere („Codeplug prüfen“ listet alle auf).</translation>
    </message>
    <message>
        <source>

Write the codeplug to the radio anyway ?</source>
        <translation>

Den Codeplug trotzdem ins Funkgerät schreiben ?</translation>
    </message>
</context>
<context>
    <name>varnholt::ColumnChooser</name>
    <message>
        <source>Right-click a column caption to choose the columns shown</source>
        <translation>Rechtsklick auf eine Spaltenüberschrift wählt die angezeigten Spalten</translation>
    </message>
</context>
<context>
    <name>varnholt::CompareDialog</name>
    <message>
        <source>Compare codeplugs</source>
        <translation>Codeplugs vergleichen</translation>
    </message>
    <message>
        <source>&amp;Block </source>
        <translation>&amp;Block </translation>
    </message>
    <message>
        <source>Double-click a difference to go to its page and record.</source>
        <translation>Ein Doppelklick auf einen Unterschied springt zu dessen Seite und Eintrag.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same codeplug.</source>
        <translation>%1 und %2 enthalten denselben Codeplug.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s) between %1 and %2.</source>
        <translation>
            <numerusform>%n Unterschied zwischen %1 und %2.</numerusform>
            <numerusform>%n Unterschiede zwischen %1 und %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>All blocks</source>
        <translation>Alle Blöcke</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(hinzugefügt)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(entfernt)</translation>
    </message>
    <message>
        <source>(position)</source>
        <translation>(Position)</translation>
    </message>
    <message>
        <source>%1 (added)</source>
        <translation>%1 (hinzugefügt)</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (entfernt)</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Nummer %1</translation>
    </message>
</context>
<context>
    <name>varnholt::ContactsPage</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter contact list</source>
        <translation>Kontaktliste filtern</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>DMR ID</source>
        <translation>DMR-ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rufart</translation>
    </message>
    <message>
        <source>Rx Tone</source>
        <translation>Rufton</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a new contact after the last one</source>
        <translation>Einen neuen Kontakt nach dem letzten anfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einschieben</translation>
    </message>
    <message>
        <source>Insert a new contact before the selected one</source>
        <translation>Einen neuen Kontakt vor dem ausgewählten einschieben</translation>
    </message>
    <message>
        <source>Delete contacts</source>
        <translation>Kontakte löschen</translation>
    </message>
    <message>
        <source>Delete the selected contacts</source>
        <translation>Ausgewählte Kontakte löschen</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Eintrag um 1 Stelle nach oben verschieben</translation>
    </message>
    <message>
        <source>Move entry up by 10 places</source>
        <translation>Eintrag um 10 Stellen nach oben verschieben</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Eintrag um 1 Stelle nach unten verschieben</translation>
    </message>
    <message>
        <source>Move entry down by 10 places</source>
        <translation>Eintrag um 10 Stellen nach unten verschieben</translation>
    </message>
    <message>
        <source>Import contacts..</source>
        <translation>Kontakte importieren..</translation>
    </message>
    <message>
        <source>Import contacts from a file</source>
        <translation>Kontakte aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Export contacts..</source>
        <translation>Kontakte exportieren..</translation>
    </message>
    <message>
        <source>Export the contacts to a file</source>
        <translation>Kontakte in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set Selected to Group Call</source>
        <translation>Auswahl auf Gruppenruf setzen</translation>
    </message>
    <message>
        <source>Set Selected to Private Call</source>
        <translation>Auswahl auf Einzelruf setzen</translation>
    </message>
    <message>
        <source>Set Selected to All Call</source>
        <translation>Auswahl auf Sammelruf setzen</translation>
    </message>
    <message>
        <source>Set Selected to No Rx Tone</source>
        <translation>Rufton für Auswahl ausschalten</translation>
    </message>
    <message>
        <source>Set Selected to Rx Tone</source>
        <translation>Rufton für Auswahl einschalten</translation>
    </message>
    <message>
        <source>Move Selected Up</source>
        <translation>Auswahl nach oben</translation>
    </message>
    <message>
        <source>Move Selected Down</source>
        <translation>Auswahl nach unten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>varnholt::DmrIdBrowser</name>
    <message>
        <source>Download (HTTPS)</source>
        <translation>Laden (HTTPS)</translation>
    </message>
    <message>
        <source>Download DMR ID database (using HTTPS) </source>
        <translation>DMR-ID-Datenbank herunterladen (über HTTPS) </translation>
    </message>
    <message>
        <source>Download (HTTP)</source>
        <translation>Laden (HTTP)</translation>
    </message>
    <message>
        <source>Download DMR ID database (using HTTP) </source>
        <translation>DMR-ID-Datenbank herunterladen (über HTTP) </translation>
    </message>
    <message>
        <source>Update Last Heard</source>
        <translation>Zuletzt gehört laden</translation>
    </message>
    <message>
        <source>Downloads a DMR last heard list </source>
        <translation>Lädt eine DMR-Liste „zuletzt gehört“ herunter </translation>
    </message>
    <message>
        <source>Import database..</source>
        <translation>Datenbank importieren..</translation>
    </message>
    <message>
        <source>Import the DMR ID database or the last heard list from a .CSV file </source>
        <translation>DMR-ID-Datenbank oder Liste „zuletzt gehört“ aus einer .CSV-Datei importieren </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Show the entries of one country</source>
        <translation>Nur die Einträge eines Landes zeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the DMR ID database (ID, call sign, name, place)</source>
        <translation>DMR-ID-Datenbank durchsuchen (ID, Rufzeichen, Name, Ort)</translation>
    </message>
    <message>
        <source>Delete from database</source>
        <translation>Aus Datenbank löschen</translation>
    </message>
    <message>
        <source>Delete the selected entries from the database</source>
        <translation>Ausgewählte Einträge aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Add the selected entries to the contacts</source>
        <translation>Ausgewählte Einträge zu den Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Add selected to contacts</source>
        <translation>Auswahl zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Import DMR ID database</source>
        <translation>DMR-ID-Datenbank importieren</translation>
    </message>
    <message>
        <source>Database files (*.csv *.json *.txt);;All files (*)</source>
        <translation>Datenbankdateien (*.csv *.json *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Downloading .. %1</source>
        <translation>Wird heruntergeladen .. %1</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>Loading the DMR ID database %1</source>
        <translation>DMR-ID-Datenbank wird geladen %1</translation>
    </message>
    <message>
        <source>Building the country list</source>
        <translation>Länderliste wird erstellt</translation>
    </message>
    <message>
        <source>No download address is set for this database; see the Settings window.</source>
        <translation>Für diese Datenbank ist keine Download-Adresse eingestellt; siehe Fenster „Einstellungen“.</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>There is no data folder to keep the DMR ID database in.</source>
        <translation>Es gibt keinen Datenordner, in dem die DMR-ID-Datenbank abgelegt werden kann.</translation>
    </message>
    <message>
        <source>No DMR ID was taken from the file (%1); the database is unchanged.</source>
        <translation>Aus der Datei wurde keine DMR-ID übernommen (%1); die Datenbank ist unverändert.</translation>
    </message>
    <message>
        <source>The contact table is full: %1 of %2 entries were added.</source>
        <translation>Die Kontakttabelle ist voll: %1 von %2 Einträgen wurden hinzugefügt.</translation>
    </message>
    <message>
        <source>Deleting the selected database entries</source>
        <translation>Ausgewählte Datenbankeinträge werden gelöscht</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Wird geladen ..</translation>
    </message>
</context>
<context>
    <name>varnholt::DocumentCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export codeplug document..</source>
        <translation>Codeplug-Dokument exportieren..</translation>
    </message>
    <message>
        <source>Import codeplug document..</source>
        <translation>Codeplug-Dokument importieren..</translation>
    </message>
    <message>
        <source>Convert to model..</source>
        <translation>In Modell umwandeln..</translation>
    </message>
    <message>
        <source>Compare with..</source>
        <translation>Vergleichen mit..</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Nicht exportiert</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Model of the document</source>
        <translation>Modell des Dokuments</translation>
    </message>
    <message>
        <source>Imported %1 into slot %2</source>
        <translation>%1 in Platz %2 importiert</translation>
    </message>
    <message>
        <source>Convert to model</source>
        <translation>In Modell umwandeln</translation>
    </message>
    <message>
        <source>Converted to %1 into slot %2</source>
        <translation>Als %1 in Platz %2 umgewandelt</translation>
    </message>
    <message>
        <source>Converted to %1</source>
        <translation>Umgewandelt in %1</translation>
    </message>
    <message>
        <source>%1 was converted to the %2 into slot %3 with nothing left out.</source>
        <translation>%1 wurde vollständig in einen %2-Codeplug umgewandelt, der jetzt in Platz %3 liegt.</translation>
    </message>
    <message>
        <source>Import codeplug document</source>
        <translation>Codeplug-Dokument importieren</translation>
    </message>
    <message>
        <source>Codeplug documents (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Codeplug-Dokumente (*.yaml *.yml *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export codeplug document</source>
        <translation>Codeplug-Dokument exportieren</translation>
    </message>
    <message>
        <source>YAML documents (*.yaml *.yml);;JSON documents (*.json)</source>
        <translation>YAML-Dokumente (*.yaml *.yml);;JSON-Dokumente (*.json)</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Compare the codeplug with</source>
        <translation>Codeplug vergleichen mit</translation>
    </message>
    <message>
        <source>Slot %1 (%2, %3)</source>
        <comment>slot number (file name, model)</comment>
        <translation>Platz %1 (%2, %3)</translation>
    </message>
    <message>
        <source>All four slots hold a codeplug.

Close one to make room, then try again.</source>
        <translation>Alle vier Plätze enthalten einen Codeplug.

Schließen Sie einen, um Platz zu schaffen, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Failed to set codeplug .. </source>
        <translation>Codeplug konnte nicht gesetzt werden .. </translation>
    </message>
    <message>
        <source>Could not write the document

%1</source>
        <translation>Das Dokument konnte nicht geschrieben werden

%1</translation>
    </message>
    <message>
        <source>Could not read the document

%1</source>
        <translation>Das Dokument konnte nicht gelesen werden

%1</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>The document could not be imported; nothing was changed.
%1</source>
        <translation>Das Dokument konnte nicht importiert werden; es wurde nichts geändert.
%1</translation>
    </message>
    <message>
        <source>The codeplug could not be converted: %1</source>
        <translation>Der Codeplug konnte nicht umgewandelt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 was converted to the %2 into slot %3. Not carried (%n):</source>
        <translation>
            <numerusform>%1 wurde für das %2 umgewandelt und in Platz %3 abgelegt. Nicht übernommen (%n):</numerusform>
            <numerusform>%1 wurde für das %2 umgewandelt und in Platz %3 abgelegt. Nicht übernommen (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a second codeplug in another slot to compare it with this one.</source>
        <translation>Öffnen Sie einen zweiten Codeplug in einem anderen Platz, um ihn mit diesem zu vergleichen.</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>DTMF Side Tone</source>
        <translation>DTMF-Mithörton</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT-ID</translation>
    </message>
    <message>
        <source>Group Code</source>
        <translation>Gruppencode</translation>
    </message>
    <message>
        <source>Next Sequence</source>
        <translation>Nächste Sequenz</translation>
    </message>
    <message>
        <source>Auto Reset Time</source>
        <translation>Auto-Rücksetzzeit</translation>
    </message>
    <message>
        <source>KeyUp Encode</source>
        <translation>KeyUp-Codierung</translation>
    </message>
    <message>
        <source>KeyDown Encode</source>
        <translation>KeyDown-Codierung</translation>
    </message>
    <message>
        <source>1st Digit Delay</source>
        <translation>Verzögerung 1. Ziffer</translation>
    </message>
    <message>
        <source>1st Digit Time</source>
        <translation>Dauer 1. Ziffer</translation>
    </message>
    <message>
        <source>Digit Duration Time</source>
        <translation>Ziffernlänge</translation>
    </message>
    <message>
        <source>Digit Interval Time</source>
        <translation>Ziffernabstand</translation>
    </message>
    <message>
        <source>*# Digit Time</source>
        <translation>Dauer *#-Ziffer</translation>
    </message>
    <message>
        <source>D Key Assignment</source>
        <translation>Belegung Taste D</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Response Type</source>
        <translation>Antwortart</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Decodierart</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Quittung</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Ausweichkanal</translation>
    </message>
    <message>
        <source>DTMF ID</source>
        <translation>DTMF-ID</translation>
    </message>
    <message>
        <source>Ack Delay Time</source>
        <translation>Quittungsverzögerung</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codierung</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodierung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>varnholt::EmergencySystemsPage</name>
    <message>
        <source>Digi Emergency Systems</source>
        <translation>Digitale Notrufsysteme</translation>
    </message>
    <message>
        <source>Remote Monitor Duration </source>
        <translation>Dauer der Fernüberwachung </translation>
    </message>
    <message>
        <source>Remote Sync Wakeup Tx Timeout </source>
        <translation>Sendezeitlimit Sync-Weckruf </translation>
    </message>
    <message>
        <source>Tx Wakeup Message Limit </source>
        <translation>Max. Anzahl Weckrufe </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Alarmtyp</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Alarmmodus</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Ausweichkanal</translation>
    </message>
    <message>
        <source>Impolite Replies</source>
        <translation>Unhöfliche Versuche</translation>
    </message>
    <message>
        <source>Polite Retries</source>
        <translation>Höfliche Versuche</translation>
    </message>
    <message>
        <source>Hot Mic Duration</source>
        <translation>Hot-Mic-Dauer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add an emergency system</source>
        <translation>Ein Notrufsystem hinzufügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einschieben</translation>
    </message>
    <message>
        <source>Insert an emergency system before the selected one</source>
        <translation>Ein Notrufsystem vor dem ausgewählten einschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected emergency systems</source>
        <translation>Ausgewählte Notrufsysteme löschen</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Eintrag um 1 Stelle nach oben verschieben</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Eintrag um 1 Stelle nach unten verschieben</translation>
    </message>
    <message>
        <source>Emergency Systems</source>
        <translation>Notrufsysteme</translation>
    </message>
    <message>
        <source>Radio Disable Decode </source>
        <translation>Gerätesperre dekodieren </translation>
    </message>
    <message>
        <source>Remote Monitor Decode </source>
        <translation>Fernüberwachung dekodieren </translation>
    </message>
    <message>
        <source>Emergency Remote Monitor Decode </source>
        <translation>Notfall-Fernüberwachung dekodieren </translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Unendlich</translation>
    </message>
</context>
<context>
    <name>varnholt::GeneralPage</name>
    <message>
        <source>General </source>
        <translation>Allgemein </translation>
    </message>
    <message>
        <source>Timers and Tones </source>
        <translation>Zeiten und Töne </translation>
    </message>
    <message>
        <source>Passwords </source>
        <translation>Passwörter </translation>
    </message>
    <message>
        <source>Dual Band </source>
        <translation>Dualband </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>varnholt::GpsPage</name>
    <message>
        <source>GPS List </source>
        <translation>GPS-Liste </translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation>Ausweichkanal</translation>
    </message>
    <message>
        <source>Default GPS Report Interval</source>
        <translation>Standard-Meldeintervall</translation>
    </message>
    <message>
        <source>Destination Contact</source>
        <translation>Zielkontakt</translation>
    </message>
</context>
<context>
    <name>varnholt::GroupListsPage</name>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Contact Members</source>
        <translation>Enthaltene Kontakte</translation>
    </message>
    <message>
        <source>Available Contacts </source>
        <translation>Verfügbare Kontakte </translation>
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
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>This list of keyboard shortcuts</source>
        <translation>Diese Liste der Tastenkürzel</translation>
    </message>
    <message>
        <source>New codeplug (asks for the radio type)</source>
        <translation>Neuer Codeplug (fragt nach dem Funkgerätetyp)</translation>
    </message>
    <message>
        <source>Open a codeplug file</source>
        <translation>Codeplug-Datei öffnen</translation>
    </message>
    <message>
        <source>Reload the codeplug file</source>
        <translation>Codeplug-Datei neu laden</translation>
    </message>
    <message>
        <source>Save the codeplug</source>
        <translation>Codeplug speichern</translation>
    </message>
    <message>
        <source>Save the codeplug as</source>
        <translation>Codeplug speichern unter</translation>
    </message>
    <message>
        <source>Close the codeplug</source>
        <translation>Codeplug schließen</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Select codeplug slot 1, 2, 3 or 4</source>
        <translation>Codeplug-Platz 1, 2, 3 oder 4 wählen</translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation>Nächste oder vorherige Seite</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel the edit in progress; else close the window</source>
        <translation>Laufende Bearbeitung abbrechen, sonst Fenster schließen</translation>
    </message>
    <message>
        <source>%1+underlined letter</source>
        <translation>%1+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>The toolbar&apos;s commands: New, Open, Reload, Save, Save As, Close, Radio, Exit</source>
        <translation>Befehle der Symbolleiste: Neu, Öffnen, Neu laden, Speichern, Speichern unter, Schließen, Funkgerät, Beenden</translation>
    </message>
    <message>
        <source>%1, double click</source>
        <translation>%1, Doppelklick</translation>
    </message>
    <message>
        <source>Edit the name in place</source>
        <translation>Namen direkt bearbeiten</translation>
    </message>
    <message>
        <source>%1 / %2 in the name</source>
        <translation>%1 / %2 im Namen</translation>
    </message>
    <message>
        <source>Keep / drop the edited name</source>
        <translation>Bearbeiteten Namen übernehmen / verwerfen</translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Move the selected records one place up or down (with Shift: ten places)</source>
        <translation>Ausgewählte Einträge um eine Position nach oben oder unten verschieben (mit Umschalt: zehn Positionen)</translation>
    </message>
    <message>
        <source>Copy the selected records</source>
        <translation>Ausgewählte Einträge kopieren</translation>
    </message>
    <message>
        <source>Paste records</source>
        <translation>Einträge einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>%1+click, %2+click, drag</source>
        <translation>%1+Klick, %2+Klick, Ziehen</translation>
    </message>
    <message>
        <source>Select a range, add to the selection</source>
        <translation>Bereich auswählen, zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Click on a column caption</source>
        <translation>Klick auf eine Spaltenüberschrift</translation>
    </message>
    <message>
        <source>Sort by that column (Channels, Digi Contacts database, Digi Repeaters)</source>
        <translation>Nach dieser Spalte sortieren (Kanäle, Datenbank unter Digi Kontakte, Digi Relais)</translation>
    </message>
    <message>
        <source>%1 in a search box</source>
        <translation>%1 in einem Suchfeld</translation>
    </message>
    <message>
        <source>Search at once</source>
        <translation>Sofort suchen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes them over USB, and fills contacts and channels from the DMR ID and repeater databases.&lt;/p&gt;&lt;p&gt;by Brenvik, %2, Qt %3&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug-Editor für DMR-Funkgeräte der MD-380-Familie: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 und TP660. Er bearbeitet Codeplug-Dateien, liest und schreibt sie über USB und füllt Kontakte und Kanäle aus der DMR-ID- und der Relaisdatenbank.&lt;/p&gt;&lt;p&gt;von Brenvik, %2, Qt %3&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>varnholt::MainWindow</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new codeplug</source>
        <translation>Neuen Codeplug anlegen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Open a codeplug file</source>
        <translation>Codeplug-Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>Reload the codeplug file</source>
        <translation>Codeplug-Datei neu laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save to codeplug file</source>
        <translation>In die Codeplug-Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save to a different codeplug file</source>
        <translation>In eine andere Codeplug-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close the codeplug</source>
        <translation>Codeplug schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check codeplug: what the radio would trip over</source>
        <translation>Codeplug prüfen: woran das Funkgerät scheitern würde</translation>
    </message>
    <message>
        <source>Rad&amp;io</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>Read/Write directly from/to the radio </source>
        <translation>Direkt vom Funkgerät lesen / zum Funkgerät schreiben </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Program settings </source>
        <translation>Programmeinstellungen </translation>
    </message>
    <message>
        <source>   E&amp;xit   </source>
        <translation>   B&amp;eenden   </translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show decimal point as a Full Stop 0.00</source>
        <translation>Dezimalzeichen als Punkt anzeigen 0.00</translation>
    </message>
    <message>
        <source>Show decimal point as a Comma 0,00</source>
        <translation>Dezimalzeichen als Komma anzeigen 0,00</translation>
    </message>
    <message>
        <source>Warning beep</source>
        <translation>Warnton</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Einstellungsfenster</translation>
    </message>
    <message>
        <source>Check codeplug</source>
        <translation>Codeplug prüfen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Varnholt</source>
        <translation>Über Varnholt</translation>
    </message>
    <message>
        <source> Unsaved changes in slot %1 </source>
        <translation> Ungespeicherte Änderungen in Platz %1 </translation>
    </message>
    <message>
        <source> Unsaved changes in slots %1 </source>
        <translation> Ungespeicherte Änderungen in den Plätzen %1 </translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file &lt;i&gt;%1&lt;/i&gt; could not be opened. Use &lt;b&gt;Reload&lt;/b&gt; to try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Datei &lt;i&gt;%1&lt;/i&gt; konnte nicht geöffnet werden. Mit &lt;b&gt;Neu laden&lt;/b&gt; versuchen Sie es erneut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Slot %1: empty</source>
        <translation>Platz %1: leer</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (nicht geladen)</translation>
    </message>
    <message>
        <source>Slot %1: new codeplug, not saved yet</source>
        <translation>Platz %1: neuer Codeplug, noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Greyed out: TP660 codeplugs are not read or written over USB.</source>
        <translation>Ausgegraut: TP660-Codeplugs werden nicht über USB gelesen oder geschrieben.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 already exists.

Replace it ?</source>
        <translation>%1 existiert bereits.

Ersetzen?</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Digi Text Msg</source>
        <translation>Digi Textnachr.</translation>
    </message>
    <message>
        <source>Digi Voice Encryption</source>
        <translation>Digi Sprachverschlüsselung</translation>
    </message>
    <message>
        <source>Digi Emergency Systems</source>
        <translation>Digi Notrufsysteme</translation>
    </message>
    <message>
        <source>Digi Contacts</source>
        <translation>Digi Kontakte</translation>
    </message>
    <message>
        <source>Digi Repeaters</source>
        <translation>Digi Relais</translation>
    </message>
    <message>
        <source>Digi Rx Groups</source>
        <translation>Digi Rx-Gruppen</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Scan Lists</source>
        <translation>Scanlisten</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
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
        <translation>Codeplug öffnen</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;Raw radio memory (*.bin *.img);;All files (*)</source>
        <translation>Codeplug-Dateien (*.rdt);;Roher Funkgerätespeicher (*.bin *.img);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save codeplug as</source>
        <translation>Codeplug speichern unter</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;.bin (raw radio memory) (*.bin);;Text export (*.ini);;All files (*)</source>
        <translation>Codeplug-Dateien (*.rdt);;.bin (roher Funkgerätespeicher) (*.bin);;Textexport (*.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:14pt&apos;&gt;Slot %1 holds no codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;New&lt;/b&gt; to start from a blank codeplug or &lt;b&gt;Open&lt;/b&gt; to load an .rdt file (or drop one on this window), or &lt;b&gt;Radio&lt;/b&gt; to read the codeplug of a radio.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:14pt&apos;&gt;Platz %1 enthält keinen Codeplug.&lt;/p&gt;&lt;p&gt;Mit &lt;b&gt;Neu&lt;/b&gt; beginnen Sie mit einem leeren Codeplug, mit &lt;b&gt;Öffnen&lt;/b&gt; laden Sie eine .rdt-Datei (oder ziehen Sie eine auf dieses Fenster), mit &lt;b&gt;Funkgerät&lt;/b&gt; lesen Sie den Codeplug eines Funkgeräts aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The selected slot is empty: Read Codeplug fills it with the radio&apos;s codeplug.</source>
        <translation>Der ausgewählte Platz ist leer: „Codeplug lesen“ füllt ihn mit dem Codeplug des Funkgeräts.</translation>
    </message>
    <message>
        <source>%1 v%2 by Brenvik   compiled %3 %4  </source>
        <translation>%1 v%2 von Brenvik   kompiliert %3 %4  </translation>
    </message>
    <message>
        <source>%1: raw radio memory (262144 bytes), opened as an MD390 codeplug as a radio read would build it</source>
        <translation>%1: roher Funkgerätespeicher (262144 Bytes), als MD390-Codeplug geöffnet, so wie ihn ein Auslesen des Funkgeräts erzeugen würde</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>file name: the names tidied</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; 1 file was not opened.</source>
        <translation>Es können nur vier Codeplugs gleichzeitig geöffnet sein; 1 Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; %1 files were not opened.</source>
        <translation>Es können nur vier Codeplugs gleichzeitig geöffnet sein; %1 Dateien wurden nicht geöffnet.</translation>
    </message>
    <message>
        <source>No codeplug to save</source>
        <translation>Kein Codeplug zum Speichern</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Text export saved as %1</source>
        <translation>Textexport gespeichert als %1</translation>
    </message>
    <message>
        <source>Currently busy reading/writing with the radio. </source>
        <translation>Lesen/Schreiben mit dem Funkgerät läuft gerade. </translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Could not open the code plug file ..

%1
The file does not exist.</source>
        <translation>Die Codeplug-Datei konnte nicht geöffnet werden ..

%1
Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>the new codeplug in slot %1</source>
        <translation>der neue Codeplug in Platz %1</translation>
    </message>
</context>
<context>
    <name>varnholt::MemberListPage</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a new entry after the last one</source>
        <translation>Einen neuen Eintrag nach dem letzten anfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einschieben</translation>
    </message>
    <message>
        <source>Insert a new entry before the selected one</source>
        <translation>Einen neuen Eintrag vor dem ausgewählten einschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation>Eintrag um 1 Stelle nach oben verschieben</translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation>Eintrag um 1 Stelle nach unten verschieben</translation>
    </message>
    <message>
        <source>Add the selected entries to the members</source>
        <translation>Ausgewählte Einträge als Mitglieder aufnehmen</translation>
    </message>
    <message>
        <source>Remove the selected members</source>
        <translation>Ausgewählte Mitglieder entfernen</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Unbekannt %1</translation>
    </message>
</context>
<context>
    <name>varnholt::MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
</context>
<context>
    <name>varnholt::ModelPickerDialog</name>
    <message>
        <source>Select the radio type .. </source>
        <translation>Funkgerätetyp wählen .. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>varnholt::PrivacyKeysPage</name>
    <message>
        <source>Voice Encryption</source>
        <translation>Sprachverschlüsselung</translation>
    </message>
    <message>
        <source>Basic Encryption Keys </source>
        <translation>Basis-Schlüssel </translation>
    </message>
    <message>
        <source>Enhanced Encryption Keys </source>
        <translation>Erweiterte Schlüssel </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>varnholt::ProgramRadioDialog</name>
    <message>
        <source>Write Firmware</source>
        <translation>Firmware schreiben</translation>
    </message>
    <message>
        <source>Firmware files (*.bin);;All files (*)</source>
        <translation>Firmware-Dateien (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save SPI flash chip</source>
        <translation>SPI-Flash-Chip sichern</translation>
    </message>
    <message>
        <source>Binary files (*.bin);;All files (*)</source>
        <translation>Binärdateien (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Program Radio</source>
        <translation>Funkgerät programmieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Radio </source>
        <translation>Funkgerät </translation>
    </message>
    <message>
        <source>Select the radio to read/write </source>
        <translation>Funkgerät zum Lesen/Schreiben wählen </translation>
    </message>
    <message>
        <source>Query the selected USB device </source>
        <translation>Gewähltes USB-Gerät abfragen </translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Reboots the radio</source>
        <translation>Startet das Funkgerät neu</translation>
    </message>
    <message>
        <source>Read Firmware</source>
        <translation>Firmware lesen</translation>
    </message>
    <message>
        <source>Read and save the current radios firmware</source>
        <translation>Firmware des angeschlossenen Funkgeräts lesen und speichern</translation>
    </message>
    <message>
        <source>Read Codeplug</source>
        <translation>Codeplug lesen</translation>
    </message>
    <message>
        <source>Read codeplug from the radio</source>
        <translation>Codeplug aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Read Flash Chip</source>
        <translation>Flash-Chip lesen</translation>
    </message>
    <message>
        <source>Reads and saves the entire contents of the SPI flash chip</source>
        <translation>Liest den gesamten Inhalt des SPI-Flash-Chips und speichert ihn</translation>
    </message>
    <message>
        <source>MD-380 and MD-390 only: a UV-class radio is refused before anything is erased.</source>
        <translation>Nur MD-380 und MD-390: Ein Funkgerät der UV-Klasse wird abgewiesen, bevor etwas gelöscht wird.</translation>
    </message>
    <message>
        <source>Erase User Database</source>
        <translation>Benutzerdatenbank löschen</translation>
    </message>
    <message>
        <source>Erase the large user database</source>
        <translation>Große Benutzerdatenbank löschen</translation>
    </message>
    <message>
        <source>Write new firmware to the radio</source>
        <translation>Neue Firmware ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Write Codeplug</source>
        <translation>Codeplug schreiben</translation>
    </message>
    <message>
        <source>Write codeplug to the radio</source>
        <translation>Codeplug ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Write Flash Chip</source>
        <translation>Flash-Chip schreiben</translation>
    </message>
    <message>
        <source>WARNING !!     Writes the entire contents of the SPI flash chip from a previously saved file </source>
        <translation>ACHTUNG !!     Schreibt den gesamten Inhalt des SPI-Flash-Chips aus einer zuvor gesicherten Datei </translation>
    </message>
    <message>
        <source>Write User Database</source>
        <translation>Benutzerdatenbank schreiben</translation>
    </message>
    <message>
        <source>Write the large database to the radio  </source>
        <translation>Große Datenbank ins Funkgerät schreiben  </translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>Read the codeplug back after writing it and compare</source>
        <translation>Den Codeplug nach dem Schreiben zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the running job after the block it is working on</source>
        <translation>Laufenden Vorgang nach dem aktuellen Block anhalten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clears the text below</source>
        <translation>Leert den Text darunter</translation>
    </message>
    <message>
        <source>Nothing is read into the slot.</source>
        <translation>In den Platz wird nichts eingelesen.</translation>
    </message>
    <message>
        <source>Nothing is saved.</source>
        <translation>Es wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Go to database &amp;website</source>
        <translation>&amp;Website der Datenbank öffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>cancelling: the job stops after the block it is working on .. </source>
        <translation>wird abgebrochen: Der Vorgang endet nach dem aktuellen Block .. </translation>
    </message>
    <message>
        <source>Once the old firmware is erased, the radio stays in firmware mode until a firmware is written.</source>
        <translation>Sobald die alte Firmware gelöscht ist, bleibt das Funkgerät im Firmware-Update-Modus, bis eine Firmware geschrieben wird.</translation>
    </message>
    <message>
        <source> No Codeplug loaded </source>
        <translation> Kein Codeplug geladen </translation>
    </message>
    <message>
        <source>MD-380, MD-390 and the UV-class radios but the DM-1701, each in the form its firmware reads; the radio is asked for its model first.</source>
        <translation>MD-380, MD-390 und die UV-Geräte außer dem DM-1701, jeweils in der Form, die ihre Firmware liest; das Funkgerät wird zuerst nach seinem Modell gefragt.</translation>
    </message>
    <message>
        <source>Fills the slot with the codeplug of the model the radio names.</source>
        <translation>Füllt den Platz mit dem Codeplug des Modells, das das Funkgerät meldet.</translation>
    </message>
    <message>
        <source>Before the erase the radio stays as it is; once erased, it is left with an incomplete codeplug until it is written again.</source>
        <translation>Vor dem Löschen bleibt das Funkgerät unverändert; nach dem Löschen enthält es einen unvollständigen Codeplug, bis dieser erneut geschrieben wird.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Codeplug %1 .. %2</source>
        <translation>Codeplug %1 .. %2</translation>
    </message>
    <message>
        <source>Greyed out: the slot is empty. Read the radio&apos;s codeplug, or open or make one, first.</source>
        <translation>Ausgegraut: Der Platz ist leer. Lesen Sie zuerst den Codeplug des Funkgeräts aus, oder öffnen oder erstellen Sie einen.</translation>
    </message>
    <message>
        <source>Before the erase the radio stays as it is; once begun, the user database area is left partly erased.</source>
        <translation>Vor dem Löschen bleibt das Funkgerät unverändert; sobald begonnen, bleibt der Bereich der Benutzerdatenbank teilweise gelöscht.</translation>
    </message>
    <message>
        <source>Before the erase the radio stays as it is; once begun, its user database is left partly erased until it is written again.</source>
        <translation>Vor dem Löschen bleibt das Funkgerät unverändert; sobald begonnen, bleibt seine Benutzerdatenbank teilweise gelöscht, bis sie erneut geschrieben wird.</translation>
    </message>
    <message>
        <source>Erase the user database in the radio? 

Everything in the radio&apos;s SPI flash from 1 MiB (0x100000) to the end of the chip is erased: the call signs and names the radio shows for DMR IDs are lost until a user database is written again. The codeplug and the firmware are not touched.</source>
        <translation>Benutzerdatenbank im Funkgerät löschen? 

Alles im SPI-Flash des Funkgeräts ab 1 MiB (0x100000) bis zum Ende des Chips wird gelöscht: Die Rufzeichen und Namen, die das Funkgerät zu DMR-IDs anzeigt, gehen verloren, bis wieder eine Benutzerdatenbank geschrieben wird. Codeplug und Firmware bleiben unberührt.</translation>
    </message>
    <message>
        <source>Erase the user database in the radio? 

The radio&apos;s memory from 0x200000 to 0xFFFFFF, where its user database lies, is erased and an empty list put in its place: the call signs and names the radio shows for DMR IDs are lost until a user database is written again. The codeplug and the firmware are not touched.</source>
        <translation>Benutzerdatenbank im Funkgerät löschen? 

Der Speicher des Funkgeräts von 0x200000 bis 0xFFFFFF, in dem seine Benutzerdatenbank liegt, wird gelöscht und durch eine leere Liste ersetzt: Die Rufzeichen und Namen, die das Funkgerät zu DMR-IDs anzeigt, gehen verloren, bis wieder eine Benutzerdatenbank geschrieben wird. Codeplug und Firmware bleiben unberührt.</translation>
    </message>
    <message>
        <source>Write the firmware %1 to the radio? 

The firmware now in the radio is erased and replaced by this file; it cannot be read back first. The codeplug and the user database are not touched. Do not switch the radio off or unplug it until the log says done.</source>
        <translation>Firmware %1 ins Funkgerät schreiben? 

Die Firmware im Funkgerät wird gelöscht und durch diese Datei ersetzt; sie kann vorher nicht ausgelesen werden. Codeplug und Benutzerdatenbank bleiben unberührt. Schalten Sie das Funkgerät nicht aus und trennen Sie es nicht, bis das Protokoll den Abschluss meldet.</translation>
    </message>
    <message>
        <source>Cancel the job? It stops after the block it is working on.</source>
        <translation>Auftrag abbrechen? Er endet nach dem Block, der gerade bearbeitet wird.</translation>
    </message>
    <message>
        <source>The job had already finished, so nothing was cancelled. The log shows how it ended.</source>
        <translation>Der Auftrag war bereits beendet, daher wurde nichts abgebrochen. Das Protokoll zeigt, wie er endete.</translation>
    </message>
</context>
<context>
    <name>varnholt::QtPrompter</name>
    <message>
        <source> OK %1 </source>
        <translation> OK %1 </translation>
    </message>
</context>
<context>
    <name>varnholt::RecordListView</name>
    <message>
        <source>%1 .. up to %2. </source>
        <translation>%1 .. bis zu %2. </translation>
    </message>
    <message>
        <source>%1 .. up to %2 </source>
        <translation>%1 .. bis zu %2 </translation>
    </message>
    <message>
        <source>%1  used %2 of %3 </source>
        <translation>%1  %2 von %3 belegt </translation>
    </message>
    <message numerus="yes">
        <source>%n selected </source>
        <translation>
            <numerusform>%n ausgewählt </numerusform>
            <numerusform>%n ausgewählt </numerusform>
        </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analog</translation>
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>varnholt::RecordTransfer</name>
    <message>
        <source>Error: could not get the clipboard data. </source>
        <translation>Fehler: Die Daten der Zwischenablage konnten nicht abgerufen werden. </translation>
    </message>
</context>
<context>
    <name>varnholt::RepeatersPage</name>
    <message>
        <source>DMR amateur repeater list </source>
        <translation>DMR-Relaisliste (Amateurfunk) </translation>
    </message>
    <message>
        <source>Show the repeaters of one country</source>
        <translation>Nur die Relais eines Landes zeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show the repeaters whose ID, call sign, place, frequency or any other text holds this</source>
        <translation>Relais zeigen, deren ID, Rufzeichen, Ort, Frequenz oder sonstiger Text dies enthält</translation>
    </message>
    <message>
        <source>Download (HTTPS)</source>
        <translation>Laden (HTTPS)</translation>
    </message>
    <message>
        <source>Download the DMR repeater database (using HTTPS) </source>
        <translation>DMR-Relaisdatenbank herunterladen (über HTTPS) </translation>
    </message>
    <message>
        <source>Download (HTTP)</source>
        <translation>Laden (HTTP)</translation>
    </message>
    <message>
        <source>Download the DMR repeater database (using HTTP) </source>
        <translation>DMR-Relaisdatenbank herunterladen (über HTTP) </translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import the database from a downloaded .csv file</source>
        <translation>Datenbank aus einer heruntergeladenen .csv-Datei importieren</translation>
    </message>
    <message>
        <source>&amp;Add Selected To Channels</source>
        <translation>Auswahl als &amp;Kanäle anlegen</translation>
    </message>
    <message>
        <source>Add the selected repeaters as channels (time slots 1 and 2)</source>
        <translation>Ausgewählte Relais als Kanäle anlegen (Zeitschlitze 1 und 2)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected repeaters from the database</source>
        <translation>Ausgewählte Relais aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>&amp;Add selected to channels</source>
        <translation>Auswahl als &amp;Kanäle anlegen</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Import a repeater list</source>
        <translation>Relaisliste importieren</translation>
    </message>
    <message>
        <source>Added %1 new repeaters 
</source>
        <translation>%1 neue Relais hinzugefügt 
</translation>
    </message>
    <message>
        <source>no coordinates</source>
        <translation>keine Koordinaten</translation>
    </message>
    <message>
        <source>no own position</source>
        <translation>keine eigene Position</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>Loading the repeater database %1</source>
        <translation>Relaisdatenbank wird geladen %1</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Wird geladen ..</translation>
    </message>
    <message>
        <source>There is no data folder to keep the repeater database in.</source>
        <translation>Es gibt keinen Datenordner, in dem die Relaisdatenbank abgelegt werden kann.</translation>
    </message>
    <message>
        <source>The file is empty or its size cannot be read: %1</source>
        <translation>Die Datei ist leer oder ihre Größe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not read the file %1</source>
        <translation>Die Datei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Wird heruntergeladen %1</translation>
    </message>
    <message>
        <source>Added 1 new channel</source>
        <translation>1 neuer Kanal hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 new channels</source>
        <translation>%1 neue Kanäle hinzugefügt</translation>
    </message>
    <message>
        <source>Deleting the selected database entries</source>
        <translation>Ausgewählte Datenbankeinträge werden gelöscht</translation>
    </message>
</context>
<context>
    <name>varnholt::ScanListsPage</name>
    <message>
        <source>Scan Lists</source>
        <translation>Scanlisten</translation>
    </message>
    <message>
        <source>Channel Members</source>
        <translation>Enthaltene Kanäle</translation>
    </message>
    <message>
        <source>Available Channels</source>
        <translation>Verfügbare Kanäle</translation>
    </message>
    <message>
        <source>Priority Channel 1 </source>
        <translation>Prioritätskanal 1 </translation>
    </message>
    <message>
        <source>Priority Channel 2 </source>
        <translation>Prioritätskanal 2 </translation>
    </message>
    <message>
        <source>Tx Designated Channel </source>
        <translation>Sendekanal </translation>
    </message>
    <message>
        <source>Signalling Hold Time </source>
        <translation>Signalisierungs-Haltezeit </translation>
    </message>
    <message>
        <source>Priority Sample Time </source>
        <translation>Prioritäts-Abtastzeit </translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählter Kanal</translation>
    </message>
    <message>
        <source>Last Active Channel</source>
        <translation>Zuletzt aktiver Kanal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Unbekannt %1</translation>
    </message>
</context>
<context>
    <name>varnholt::SettingControls</name>
    <message>
        <source>unknown (%1)</source>
        <translation>unbekannt (%1)</translation>
    </message>
    <message>
        <source>%1: not stored. The radio takes only ASCII characters (space to ~), not &quot;%2&quot;; delete it to edit this text.</source>
        <translation>%1: nicht gespeichert. Das Funkgerät nimmt nur ASCII-Zeichen an (Leerzeichen bis ~), nicht „%2“; löschen Sie dieses, um den Text zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>varnholt::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>GUI style </source>
        <translation>Oberflächenstil </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Full stop</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Warning beep </source>
        <translation>Warnton </translation>
    </message>
    <message>
        <source>Display decimal point as </source>
        <translation>Dezimalzeichen </translation>
    </message>
    <message>
        <source>52.52, 13.40 or JO62QM</source>
        <translation>52.52, 13.40 oder JO62QM</translation>
    </message>
    <message>
        <source>Your position, as latitude and longitude or a Maidenhead locator: the repeater list shows each repeater&apos;s distance from it</source>
        <translation>Ihr Standort als Breite und Länge oder als Maidenhead-Locator: Die Relaisliste zeigt damit die Entfernung zu jedem Relais</translation>
    </message>
    <message>
        <source>Your position </source>
        <translation>Ihr Standort </translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>The language of the window; it changes the next time Varnholt starts</source>
        <translation>Die Sprache des Fensters; sie wechselt beim nächsten Start von Varnholt</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache </translation>
    </message>
    <message>
        <source>From the next start of Varnholt.</source>
        <translation>Ab dem nächsten Start von Varnholt.</translation>
    </message>
    <message>
        <source>Download locations</source>
        <translation>Download-Adressen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Put the built-in location into this box</source>
        <translation>Die eingebaute Adresse in dieses Feld eintragen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>not set: no distances</source>
        <translation>nicht gesetzt: keine Entfernungen</translation>
    </message>
    <message>
        <source>not a position</source>
        <translation>kein gültiger Standort</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>DMR ID database HTTP URL </source>
        <translation>DMR-ID-Datenbank HTTP-URL </translation>
    </message>
    <message>
        <source>DMR ID database HTTPS URL </source>
        <translation>DMR-ID-Datenbank HTTPS-URL </translation>
    </message>
    <message>
        <source>DMR last heard database HTTPS URL </source>
        <translation>DMR-Last-Heard-Datenbank HTTPS-URL </translation>
    </message>
    <message>
        <source>DMR Repeater 1 database HTTP URL </source>
        <translation>DMR-Relaisdatenbank 1 HTTP-URL </translation>
    </message>
    <message>
        <source>DMR Repeater 1 database HTTPS URL </source>
        <translation>DMR-Relaisdatenbank 1 HTTPS-URL </translation>
    </message>
    <message>
        <source>DMR Repeater 2 database HTTP URL </source>
        <translation>DMR-Relaisdatenbank 2 HTTP-URL </translation>
    </message>
    <message>
        <source>DMR Repeater 2 database HTTPS URL </source>
        <translation>DMR-Relaisdatenbank 2 HTTPS-URL </translation>
    </message>
</context>
<context>
    <name>varnholt::TextMessagesPage</name>
    <message>
        <source>Digital Text Message</source>
        <translation>Digitale Textnachrichten</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a text message after the last one</source>
        <translation>Eine Textnachricht nach der letzten anfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einschieben</translation>
    </message>
    <message>
        <source>Insert a text message before the selected one</source>
        <translation>Eine Textnachricht vor der ausgewählten einschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected text messages</source>
        <translation>Ausgewählte Textnachrichten löschen</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Textnachrichten</translation>
    </message>
</context>
<context>
    <name>varnholt::ToggleSwitch</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>varnholt::UndoController</name>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>scan list</source>
        <translation>Scanliste</translation>
    </message>
    <message>
        <source>scan lists</source>
        <translation>Scanlisten</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>Gruppenliste</translation>
    </message>
    <message>
        <source>group lists</source>
        <translation>Gruppenlisten</translation>
    </message>
    <message>
        <source>text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>text messages</source>
        <translation>Textnachrichten</translation>
    </message>
    <message>
        <source>emergency system</source>
        <translation>Notrufsystem</translation>
    </message>
    <message>
        <source>emergency systems</source>
        <translation>Notrufsysteme</translation>
    </message>
    <message>
        <source>privacy key</source>
        <translation>Verschlüsselungsschlüssel</translation>
    </message>
    <message>
        <source>privacy keys</source>
        <translation>Verschlüsselungsschlüssel</translation>
    </message>
    <message>
        <source>basic information</source>
        <translation>Basisinformationen</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>menu settings</source>
        <translation>Menüeinstellungen</translation>
    </message>
    <message>
        <source>button settings</source>
        <translation>Tasteneinstellungen</translation>
    </message>
    <message>
        <source>DTMF settings</source>
        <translation>DTMF-Einstellungen</translation>
    </message>
    <message>
        <source>GPS settings</source>
        <translation>GPS-Einstellungen</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>VFOs</source>
        <translation>VFOs</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>ziehen und ablegen</translation>
    </message>
    <message>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>ausschneiden</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>move</source>
        <translation>verschieben</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>undo step: verb, count, plural noun</comment>
        <translation>%2 %3 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo step: verb, noun</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>varnholt::UserDatabaseSubsetDialog</name>
    <message>
        <source>Write User Database</source>
        <translation>Benutzerdatenbank schreiben</translation>
    </message>
    <message>
        <source>Write every entry</source>
        <translation>Alle Einträge schreiben</translation>
    </message>
    <message>
        <source>Write the entries that fit</source>
        <translation>Die Einträge schreiben, die hineinpassen</translation>
    </message>
    <message>
        <source>Only the &amp;countries ticked below:</source>
        <translation>Nur die unten angehakten &amp;Länder:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tick one or more countries (Space ticks the current one; type to find one)</source>
        <translation>Ein oder mehrere Länder anhaken (Leertaste hakt das aktuelle an; tippen, um eines zu finden)</translation>
    </message>
    <message>
        <source>Only the IDs heard within the last</source>
        <translation>Nur die IDs, gehört in den letzten</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tagen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Tick at least one country.</source>
        <translation>Haken Sie mindestens ein Land an.</translation>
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
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>varnholt::ZonesPage</name>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Channel Members</source>
        <translation>Enthaltene Kanäle</translation>
    </message>
    <message>
        <source>Available Channels </source>
        <translation>Verfügbare Kanäle </translation>
    </message>
    <message>
        <source>Bank A</source>
        <translation>Bank A</translation>
    </message>
    <message>
        <source>Bank B</source>
        <translation>Bank B</translation>
    </message>
    <message>
        <source>Copy bank A to bank B </source>
        <translation>Bank A nach Bank B kopieren </translation>
    </message>
    <message>
        <source>Copy top bank to bottom bank</source>
        <translation>Obere Bank in die untere kopieren</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
</context>
</TS>
