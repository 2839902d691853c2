<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source> codeplug check: %1 warning(s), see Check codeplug </source>
        <translation> Codeplug-Prüfung: %1 Warnung(en), siehe „Codeplug prüfen“ </translation>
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
        <source> (added)</source>
        <translation> (hinzugefügt)</translation>
    </message>
    <message>
        <source> (removed)</source>
        <translation> (entfernt)</translation>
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
        <translation>Den Codeplug vergleichen mit</translation>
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
        <source>Select codeplug slot 1, 2, 3 or 4</source>
        <translation>Codeplug-Platz 1, 2, 3 oder 4 wählen</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Strg+Tab, Strg+Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation>Nächste oder vorige Seite</translation>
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
        <source>Cancel the edit in progress; else close the window</source>
        <translation>Laufende Bearbeitung abbrechen, sonst das Fenster schließen</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>The toolbar&apos;s commands: New, Open, Reload, Save, Save As, Close, Radio, Exit</source>
        <translation>Befehle der Werkzeugleiste: Neu, Öffnen, Neu laden, Speichern, Speichern unter, Schließen, Funkgerät, Beenden</translation>
    </message>
    <message>
        <source>Enter, double click</source>
        <translation>Enter, Doppelklick</translation>
    </message>
    <message>
        <source>Edit the name in place</source>
        <translation>Namen direkt in der Liste bearbeiten</translation>
    </message>
    <message>
        <source>Enter / Esc in the name</source>
        <translation>Enter / Esc im Namen</translation>
    </message>
    <message>
        <source>Keep / drop the edited name</source>
        <translation>Geänderten Namen übernehmen / verwerfen</translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Move the selected records one place up or down (with Shift: ten places)</source>
        <translation>Ausgewählte Einträge um eine Stelle nach oben oder unten verschieben (mit Umschalt: zehn Stellen)</translation>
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
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Shift+click, Ctrl+click, drag</source>
        <translation>Umschalt+Klick, Strg+Klick, Ziehen</translation>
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
        <translation>Nach dieser Spalte sortieren (Kanäle, DMR-ID-Datenbank, Relais)</translation>
    </message>
    <message>
        <source>Enter in a search box</source>
        <translation>Enter im Suchfeld</translation>
    </message>
    <message>
        <source>Search at once</source>
        <translation>Sofort suchen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes them over USB, and fills contacts and channels from the DMR ID and repeater databases.&lt;/p&gt;&lt;p&gt;by Brenvik, compiled %2 %3, Qt %4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug-Editor für DMR-Funkgeräte der MD-380-Familie: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 und TP660. Er bearbeitet Codeplug-Dateien, liest und schreibt sie über USB und füllt Kontakte und Kanäle aus der DMR-ID- und der Relais-Datenbank.&lt;/p&gt;&lt;p&gt;von Brenvik, kompiliert %2 %3, Qt %4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open codeplug</source>
        <translation>Codeplug öffnen</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;Raw radio memory (*.bin *.img);;All files (*)</source>
        <translation>Codeplug-Dateien (*.rdt);;Rohes Speicherabbild (*.bin *.img);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save codeplug as</source>
        <translation>Codeplug speichern unter</translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;.bin (raw radio memory) (*.bin);;Text export (*.ini);;All files (*)</source>
        <translation>Codeplug-Dateien (*.rdt);;.bin (rohes Speicherabbild) (*.bin);;Textexport (*.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>%1: not stored. The radio takes only ASCII characters (space to ~), not &quot;%2&quot;; delete it to edit this text.</source>
        <translation>%1: nicht gespeichert. Das Funkgerät nimmt nur ASCII-Zeichen an (Leerzeichen bis ~), nicht „%2“; löschen Sie das Zeichen, um diesen Text zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>varnholt::AddToChannelsDialog</name>
    <message>
        <source>Add to channels</source>
        <translation>Zu Kanälen hinzufügen</translation>
    </message>
    <message>
        <source>the selected repeater</source>
        <translation>das ausgewählte Relais</translation>
    </message>
    <message>
        <source>the %1 selected repeaters</source>
        <translation>die %1 ausgewählten Relais</translation>
    </message>
    <message>
        <source>Add %1 to the channels list (time slots 1 and 2) ?</source>
        <translation>Kanäle anlegen für %1 (Zeitschlitze 1 und 2)?</translation>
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
        <source>How long you have to wait after the above Tx time out occured before once again using the PTT button</source>
        <translation>Wie lange Sie nach Ablauf des Sendezeitlimits warten müssen, bevor Sie die PTT-Taste wieder benutzen können</translation>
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
        <source>Automaticaly starts scanning when this channel is selected</source>
        <translation>Startet den Scan automatisch, wenn dieser Kanal gewählt wird</translation>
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
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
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
        <source>Contacts </source>
        <translation>Kontakte </translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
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
    <message numerus="yes">
        <source>%1 was converted to the %2 into slot %3. %n thing(s) could not be carried:</source>
        <translation>
            <numerusform>%1 wurde in einen %2-Codeplug umgewandelt, der jetzt in Platz %3 liegt. %n Angabe ließ sich nicht übernehmen:</numerusform>
            <numerusform>%1 wurde in einen %2-Codeplug umgewandelt, der jetzt in Platz %3 liegt. %n Angaben ließen sich nicht übernehmen:</numerusform>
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
        <source>Emergency Systems </source>
        <translation>Notrufsysteme </translation>
    </message>
    <message>
        <source>Emergency Systems</source>
        <translation>Notrufsysteme</translation>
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
        <source>&lt;p style=&apos;font-size:14pt&apos;&gt;Slot %1 holds no codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;New&lt;/b&gt; to start from a blank codeplug or &lt;b&gt;Open&lt;/b&gt; to load an .rdt file (or drop one on this window).&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:14pt&apos;&gt;Platz %1 enthält keinen Codeplug.&lt;/p&gt;&lt;p&gt;Mit &lt;b&gt;Neu&lt;/b&gt; beginnen Sie mit einem leeren Codeplug, mit &lt;b&gt;Öffnen&lt;/b&gt; laden Sie eine .rdt-Datei (oder ziehen Sie eine auf dieses Fenster).&lt;/p&gt;</translation>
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
        <source>Greyed out: the selected slot is empty. Open a codeplug or make a new one first.</source>
        <translation>Ausgegraut: Der gewählte Platz ist leer. Öffnen Sie zuerst einen Codeplug oder legen Sie einen neuen an.</translation>
    </message>
    <message>
        <source>Greyed out: TP660 codeplugs are not read or written over USB.</source>
        <translation>Ausgegraut: TP660-Codeplugs werden nicht über USB gelesen oder geschrieben.</translation>
    </message>
    <message>
        <source> %1: raw radio memory (262144 bytes), opened as an MD390 codeplug as a radio read would build it </source>
        <translation> %1: rohes Speicherabbild (262144 Bytes), als MD390-Codeplug geöffnet, wie ihn das Auslesen eines Funkgeräts erzeugen würde </translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; %1 file(s) were not opened.</source>
        <translation>Es können nur vier Codeplugs gleichzeitig offen sein; %1 Datei(en) wurde(n) nicht geöffnet.</translation>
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
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Add the selected entries to the members</source>
        <translation>Ausgewählte Einträge als Mitglieder aufnehmen</translation>
    </message>
    <message>
        <source>Remove the selected members</source>
        <translation>Ausgewählte Mitglieder entfernen</translation>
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
        <source>The radio is left with an incomplete codeplug until it is written again.</source>
        <translation>Das Funkgerät behält einen unvollständigen Codeplug, bis er erneut geschrieben wird.</translation>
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
        <source>The user database area is left partly erased.</source>
        <translation>Der Bereich der Benutzerdatenbank bleibt teilweise gelöscht.</translation>
    </message>
    <message>
        <source>Once the old firmware is erased, the radio stays in firmware mode until a firmware is written.</source>
        <translation>Sobald die alte Firmware gelöscht ist, bleibt das Funkgerät im Firmware-Update-Modus, bis eine Firmware geschrieben wird.</translation>
    </message>
    <message>
        <source>The radio&apos;s user database is left partly erased until it is written again.</source>
        <translation>Die Benutzerdatenbank des Funkgeräts bleibt teilweise gelöscht, bis sie erneut geschrieben wird.</translation>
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
        <source>*.csv (*.csv)</source>
        <translation>*.csv (*.csv)</translation>
    </message>
    <message>
        <source>Import a repeater list</source>
        <translation>Relaisliste importieren</translation>
    </message>
    <message>
        <source>*.txt (*.txt);;*.csv (*.csv);;*.* (*)</source>
        <translation>*.txt (*.txt);;*.csv (*.csv);;*.* (*)</translation>
    </message>
    <message>
        <source>Added %1 new %2</source>
        <translation>%1 %2 neu angelegt</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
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
        <source>Text Messages </source>
        <translation>Textnachrichten </translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Textnachrichten</translation>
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
</context>
</TS>
