<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source> codeplug check: %1 warning(s), see Check codeplug </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(added)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(position)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (added)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (removed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import codeplug document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codeplug documents (*.yaml *.yml *.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export codeplug document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YAML documents (*.yaml *.yml);;JSON documents (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the codeplug with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list of keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New codeplug (asks for the radio type)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a codeplug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the codeplug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the codeplug as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select codeplug slot 1, 2, 3 or 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the edit in progress; else close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The toolbar&apos;s commands: New, Open, Reload, Save, Save As, Close, Radio, Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the name in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter / Esc in the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep / drop the edited name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected records one place up or down (with Shift: ten places)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+click, Ctrl+click, drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a range, add to the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a column caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by that column (Channels, Digi Contacts database, Digi Repeaters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in a search box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Varnholt&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes them over USB, and fills contacts and channels from the DMR ID and repeater databases.&lt;/p&gt;&lt;p&gt;by Brenvik, compiled %2 %3, Qt %4&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;Raw radio memory (*.bin *.img);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save codeplug as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codeplug files (*.rdt);;.bin (raw radio memory) (*.bin);;Text export (*.ini);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not stored. The radio takes only ASCII characters (space to ~), not &quot;%2&quot;; delete it to edit this text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::AddToChannelsDialog</name>
    <message>
        <source>Add to channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the selected repeater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 selected repeaters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 to the channels list (time slots 1 and 2) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also put the new channels into a new zone of this name (leave empty for none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transmit contact of every new channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receive group list of every new channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx group list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::BasicPage</name>
    <message>
        <source>Basic radio information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s frequency range as stored in the codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency range A </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency range B </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last programmed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPS software version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change frequency range %1 to %2?

Channels outside the new band will not move: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of them lies outside the radio&apos;s bands then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel will lie outside the radio&apos;s bands and keep its frequencies until you change them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels will lie outside the radio&apos;s bands and keep their frequencies until you change them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ButtonsPage</name>
    <message>
        <source>Buttons </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The required time for your side button long presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Touch Access </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message / DTMF Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Key Quick Contact Access </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ChannelRecordEditor</name>
    <message>
        <source> Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Analogue Bandwidth </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tx Power </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogue Squelch </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Rx Relative Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tx Relative Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Rx Frequency to Tx Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Tx Frequency to Rx Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Rx and Tx Frequencies </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Freq (MHz) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Freq (MHz) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Freq (MHz) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx allow rule/condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admit Criteria </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Step </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Time Out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long before the radio stops transmitting after you press and hold the PTT button </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Time Out Rekey Delay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long you have to wait after the above Tx time out occured before once again using the PTT button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk Around </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio switches to transmitting on your Rx freq if the repeater is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable PTT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables the PTT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOX </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Operated Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lone Worker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables lone worker mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticaly starts scanning when this channel is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Digital </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx GPS Info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx GPS Info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed UDP Data Header </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Ack </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Call Confirmed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Call Confirmed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Call Criteria </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency System </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Encryption </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCDM Switch </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS System </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Contact Destination </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Group List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Slot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Analogue </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx CTCSS / CDCSS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx CTCSS / CDCSS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTCSS Tail Reversal </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-QT/DQT Turn Off Freq </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Signalling System </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Signalling System </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Burst </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends a short trailing 180deg out of phase CTCSS burst  to quickly close the receiving ends squelch </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display PTT ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands: %2 MHz was stored instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ChannelsPage</name>
    <message>
        <source>Chan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact / group list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a column to sort the list by it; &quot;Chan&quot; is the channel order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a channel after the last one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a channel before the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry up by 10 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry down by 10 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import channels from a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the channels to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all analogue channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all digital channels </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving works in channel order: click &quot;Chan&quot; to sort by channel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::CheckDialog</name>
    <message>
        <source>Check codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a finding to go to its page and record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 holds no codeplug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1: nothing found that the radio would trip over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1: %2 error(s), %3 warning(s). A write with errors asks first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::CompareDialog</name>
    <message>
        <source>Compare codeplugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a difference to go to its page and record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 hold the same codeplug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s) between %1 and %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>All blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ContactsPage</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter contact list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMR ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new contact after the last one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a new contact before the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry up by 10 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry down by 10 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import contacts..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import contacts from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the contacts to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected to Group Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected to Private Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected to All Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected to No Rx Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected to Rx Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::DmrIdBrowser</name>
    <message>
        <source>Download (HTTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download DMR ID database (using HTTPS) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (HTTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download DMR ID database (using HTTP) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Last Heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads a DMR last heard list </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the DMR ID database or the last heard list from a .CSV file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the entries of one country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the DMR ID database (ID, call sign, name, place)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected entries from the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the selected entries to the contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add selected to contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import DMR ID database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database files (*.csv *.json *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::DocumentCommands</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export codeplug document..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import codeplug document..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to model..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 into slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted to %1 into slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was converted to the %2 into slot %3 with nothing left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 was converted to the %2 into slot %3. %n thing(s) could not be carried:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varnholt::DtmfPage</name>
    <message>
        <source>DTMF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF Side Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reset Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyUp Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyDown Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Digit Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Digit Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit Duration Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit Interval Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*# Digit Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Key Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ack Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::EmergencySystemsPage</name>
    <message>
        <source>Digi Emergency Systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Monitor Duration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Sync Wakeup Tx Timeout </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Wakeup Message Limit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impolite Replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polite Retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Mic Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an emergency system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an emergency system before the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected emergency systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Systems </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Systems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::GeneralPage</name>
    <message>
        <source>General </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers and Tones </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Band </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::GpsPage</name>
    <message>
        <source>GPS List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default GPS Report Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Contact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::GroupListsPage</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Contacts </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::MainWindow</name>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a codeplug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the codeplug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to codeplug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to a different codeplug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check codeplug: what the radio would trip over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rad&amp;io</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Write directly from/to the radio </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   E&amp;xit   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show decimal point as a Full Stop 0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show decimal point as a Comma 0,00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Varnholt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unsaved changes in slot %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unsaved changes in slots %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:14pt&apos;&gt;Slot %1 holds no codeplug.&lt;/p&gt;&lt;p&gt;Use &lt;b&gt;New&lt;/b&gt; to start from a blank codeplug or &lt;b&gt;Open&lt;/b&gt; to load an .rdt file (or drop one on this window).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The file &lt;i&gt;%1&lt;/i&gt; could not be opened. Use &lt;b&gt;Reload&lt;/b&gt; to try again.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1: new codeplug, not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greyed out: the selected slot is empty. Open a codeplug or make a new one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greyed out: TP660 codeplugs are not read or written over USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1: raw radio memory (262144 bytes), opened as an MD390 codeplug as a radio read would build it </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only four codeplugs can be open at once; %1 file(s) were not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.

Replace it ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::MemberListPage</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new entry after the last one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a new entry before the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry up by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry down by 1 place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the selected entries to the members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected members</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::MenusPage</name>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ModelPickerDialog</name>
    <message>
        <source>Select the radio type .. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::PrivacyKeysPage</name>
    <message>
        <source>Voice Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Encryption Keys </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Encryption Keys </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ProgramRadioDialog</name>
    <message>
        <source>Write Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware files (*.bin);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save SPI flash chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary files (*.bin);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the radio to read/write </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query the selected USB device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboots the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and save the current radios firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read codeplug from the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Flash Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads and saves the entire contents of the SPI flash chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD-380 and MD-390 only: a UV-class radio is refused before anything is erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase User Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the large user database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write new firmware to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Codeplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write codeplug to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Flash Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING !!     Writes the entire contents of the SPI flash chip from a previously saved file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write User Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the large database to the radio  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the codeplug back after writing it and compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the running job after the block it is working on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the text below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is read into the slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio is left with an incomplete codeplug until it is written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to database &amp;website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelling: the job stops after the block it is working on .. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user database area is left partly erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the old firmware is erased, the radio stays in firmware mode until a firmware is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s user database is left partly erased until it is written again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::RecordMenu</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::RepeatersPage</name>
    <message>
        <source>DMR amateur repeater list </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the repeaters of one country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the repeaters whose ID, call sign, place, frequency or any other text holds this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (HTTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the DMR repeater database (using HTTPS) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (HTTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the DMR repeater database (using HTTP) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the database from a downloaded .csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Selected To Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the selected repeaters as channels (time slots 1 and 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected repeaters from the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add selected to channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.csv (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a repeater list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.txt (*.txt);;*.csv (*.csv);;*.* (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 new %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ScanListsPage</name>
    <message>
        <source>Scan Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Channel 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Channel 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Designated Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signalling Hold Time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority Sample Time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Active Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning beep </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display decimal point as </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>52.52, 13.40 or JO62QM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your position, as latitude and longitude or a Maidenhead locator: the repeater list shows each repeater&apos;s distance from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your position </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the window; it changes the next time Varnholt starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the next start of Varnholt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the built-in location into this box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set: no distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::TextMessagesPage</name>
    <message>
        <source>Digital Text Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a text message after the last one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a text message before the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected text messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Messages </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::UndoController</name>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::UserDatabaseSubsetDialog</name>
    <message>
        <source>Write User Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the entries that fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the &amp;countries ticked below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick one or more countries (Space ticks the current one; type to find one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the IDs heard within the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick at least one country.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::VfoPage</name>
    <message>
        <source>VFO </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnholt::ZonesPage</name>
    <message>
        <source>Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Channels </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy bank A to bank B </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy top bank to bottom bank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
