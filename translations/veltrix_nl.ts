<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_BE">
    <context>
        <name>Veltrix</name>
        <message>
            <source>Veltrix</source>
            <translation>Veltrix</translation>
        </message>
        <message>
            <source>project</source>
            <translation>project</translation>
        </message>
        <message>
            <source>save</source>
            <translation>opslaan</translation>
        </message>
        <message>
            <source>site filter</source>
            <translation>sitefilter</translation>
        </message>
        <message>
            <source>Scan all</source>
            <translation>Alles scannen</translation>
        </message>
        <message>
            <source>Clear items</source>
            <translation>Lijst wissen</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Alles wissen</translation>
        </message>
        <message>
            <source>total : </source>
            <translation>totaal : </translation>
        </message>
        <message>
            <source>m3/h</source>
            <translation>m³/h</translation>
        </message>
        <message>
            <source>valve : </source>
            <translation>ventielen : </translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Schikken</translation>
        </message>
        <message>
            <source>Nimbal settings</source>
            <translation>Nimbal-instellingen</translation>
        </message>
        <message>
            <source>products</source>
            <translation>toestellen</translation>
        </message>
        <message>
            <source>Ventilation</source>
            <translation>Ventilatie</translation>
        </message>
        <message>
            <source>Heating/Cooling</source>
            <translation>Verwarmen/Koelen</translation>
        </message>
        <message>
            <source>USB Veltrix info</source>
            <translation>USB Veltrix-info</translation>
        </message>
        <message>
            <source>Open communication window</source>
            <translation>Communicatievenster openen</translation>
        </message>
        <message>
            <source>Open ZRMU.01 wizzard</source>
            <translation>ZRMU.01-wizard openen</translation>
        </message>
        <message>
            <source>Open simulator window</source>
            <translation>Simulatorvenster openen</translation>
        </message>
        <message>
            <source>Current comport : </source>
            <translation>Huidige COM-poort : </translation>
        </message>
        <message>
            <source>N/A</source>
            <translation>n.v.t.</translation>
        </message>
        <message>
            <source>Comport status : </source>
            <translation>Status COM-poort : </translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Opstarten</translation>
        </message>
        <message>
            <source>Use delay in sending :</source>
            <translation>Vertraging bij verzenden :</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Verzenden</translation>
        </message>
        <message>
            <source>bcca test</source>
            <translation>BCCA-test</translation>
        </message>
        <message>
            <source>Release a device from its address</source>
            <translation>Toestel van zijn adres loskoppelen</translation>
        </message>
        <message>
            <source>refresh unit UID</source>
            <translation>UID toevoerunit</translation>
        </message>
        <message>
            <source>Disconnect refresh unit from Veltrix</source>
            <translation>Toevoerunit loskoppelen van Veltrix</translation>
        </message>
        <message>
            <source>exhaust box UID</source>
            <translation>UID afvoerbox</translation>
        </message>
        <message>
            <source>Disconnect exhaust box from Veltrix</source>
            <translation>Afvoerbox loskoppelen van Veltrix</translation>
        </message>
        <message>
            <source>H / C units</source>
            <translation>V/K-units</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groep</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Expert</source>
            <translation>Expert</translation>
        </message>
        <message>
            <source>applies to selected product</source>
            <translation>geldt voor het gekozen toestel</translation>
        </message>
        <message>
            <source>H1</source>
            <translation>H1</translation>
        </message>
        <message>
            <source>C1</source>
            <translation>C1</translation>
        </message>
        <message>
            <source>H2</source>
            <translation>H2</translation>
        </message>
        <message>
            <source>C2</source>
            <translation>C2</translation>
        </message>
        <message>
            <source>H3</source>
            <translation>H3</translation>
        </message>
        <message>
            <source>C3</source>
            <translation>C3</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>UIT</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>applies to group</source>
            <translation>geldt voor de groep</translation>
        </message>
        <message>
            <source>communication info</source>
            <translation>communicatie-info</translation>
        </message>
        <message>
            <source>Varia</source>
            <translation>Varia</translation>
        </message>
        <message>
            <source>Send command</source>
            <translation>Commando verzenden</translation>
        </message>
        <message>
            <source>set mode h</source>
            <translation>modus V instellen</translation>
        </message>
        <message>
            <source>set mode c</source>
            <translation>modus K instellen</translation>
        </message>
        <message>
            <source>SetGroupModeH</source>
            <translation>Groep op verwarmen</translation>
        </message>
        <message>
            <source>SetGroupModeC</source>
            <translation>Groep op koelen</translation>
        </message>
        <message>
            <source>btnUpdateHCGrid</source>
            <translation>V/K-tabel vernieuwen</translation>
        </message>
        <message>
            <source>updateHCFliedsFromGrid</source>
            <translation>V/K-velden uit tabel</translation>
        </message>
        <message>
            <source>Refresh units</source>
            <translation>Toevoerunits</translation>
        </message>
        <message>
            <source>Exhoust boxes</source>
            <translation>Afvoerboxen</translation>
        </message>
        <message>
            <source>Refresh unit</source>
            <translation>Toevoerunit</translation>
        </message>
        <message>
            <source>Q nom</source>
            <translation>Q nom</translation>
        </message>
        <message>
            <source>Write Q nom</source>
            <translation>Q nom schrijven</translation>
        </message>
        <message>
            <source>BitBtn14</source>
            <translation>BitBtn14</translation>
        </message>
        <message>
            <source>Read Q nom</source>
            <translation>Q nom lezen</translation>
        </message>
        <message>
            <source>Start finetuning </source>
            <translation>Inregelen starten </translation>
        </message>
        <message>
            <source>Stop finetuning</source>
            <translation>Inregelen stoppen</translation>
        </message>
        <message>
            <source>Start all</source>
            <translation>Alles starten</translation>
        </message>
        <message>
            <source>Stop all</source>
            <translation>Alles stoppen</translation>
        </message>
        <message>
            <source>Restart device</source>
            <translation>Toestel herstarten</translation>
        </message>
        <message>
            <source>Exhaust box</source>
            <translation>Afvoerbox</translation>
        </message>
        <message>
            <source>Box type</source>
            <translation>Boxtype</translation>
        </message>
        <message>
            <source>Set Box Type</source>
            <translation>Boxtype instellen</translation>
        </message>
        <message>
            <source>BitBtn18</source>
            <translation>BitBtn18</translation>
        </message>
        <message>
            <source>Read box type</source>
            <translation>Boxtype lezen</translation>
        </message>
        <message>
            <source>REF unit &gt;&gt;&gt;&gt; EXH-box</source>
            <translation>Toevoerunit &gt;&gt;&gt;&gt; afvoerbox</translation>
        </message>
        <message>
            <source>Delete devices</source>
            <translation>Toestellen verwijderen</translation>
        </message>
        <message>
            <source>Ends the wait of the command that runs</source>
            <translation>Beëindigt het wachten van het lopende commando</translation>
        </message>
        <message>
            <source>Frame monitor</source>
            <translation>Framemonitor</translation>
        </message>
        <message>
            <source>Other </source>
            <translation>Andere </translation>
        </message>
        <message>
            <source>Set remote CO2 level</source>
            <translation>CO2-niveau op afstand instellen</translation>
        </message>
        <message>
            <source>EEPROM place / data</source>
            <translation>EEPROM-plaats / gegevens</translation>
        </message>
        <message>
            <source>btnWriteEEPROMViaUID</source>
            <translation>EEPROM schrijven via UID</translation>
        </message>
        <message>
            <source>UID</source>
            <translation>UID</translation>
        </message>
        <message>
            <source>Double click to empty</source>
            <translation>Dubbelklik om te wissen</translation>
        </message>
        <message>
            <source>Set man vent time (hours)</source>
            <translation>Manuele ventilatietijd (uren)</translation>
        </message>
        <message>
            <source>Set man vent time</source>
            <translation>Manuele ventilatietijd instellen</translation>
        </message>
        <message>
            <source>WriteEEPRMDATATOXPLACE</source>
            <translation>EEPROM-gegevens schrijven</translation>
        </message>
        <message>
            <source>ReadEEPROMDATAFROMADDRESS</source>
            <translation>EEPROM-gegevens lezen</translation>
        </message>
        <message>
            <source>Live plots</source>
            <translation>Live grafieken</translation>
        </message>
        <message>
            <source>Udate Grid</source>
            <translation>Tabel vernieuwen</translation>
        </message>
        <message>
            <source>UPDATESGIDINFIELDSREF</source>
            <translation>SGI toevoerunit in velden</translation>
        </message>
        <message>
            <source>UPDATESGIDINFIELDSEXH</source>
            <translation>SGI afvoerbox in velden</translation>
        </message>
        <message>
            <source>Heating / Cooling</source>
            <translation>Verwarmen / Koelen</translation>
        </message>
        <message>
            <source>Heating / Cooling units</source>
            <translation>Verwarmings-/koelunits</translation>
        </message>
        <message>
            <source>Not assigned to SGI</source>
            <translation>Niet aan SGI toegewezen</translation>
        </message>
        <message>
            <source>Assigned to SGI</source>
            <translation>Aan SGI toegewezen</translation>
        </message>
        <message>
            <source>filter</source>
            <translation>filter</translation>
        </message>
        <message>
            <source>serial number</source>
            <translation>serienummer</translation>
        </message>
        <message>
            <source>site</source>
            <translation>site</translation>
        </message>
        <message>
            <source>group</source>
            <translation>groep</translation>
        </message>
        <message>
            <source>id</source>
            <translation>id</translation>
        </message>
        <message>
            <source>Set SID</source>
            <translation>SID instellen</translation>
        </message>
        <message>
            <source>Connect to S G I</source>
            <translation>Verbinden met S G I</translation>
        </message>
        <message>
            <source>Disconnect from S G I</source>
            <translation>Loskoppelen van S G I</translation>
        </message>
        <message>
            <source>SGI = SITE GROUP IDnr</source>
            <translation>SGI = SITE GROEP IDnr</translation>
        </message>
        <message>
            <source>Site numbers in use</source>
            <translation>Sitenummers in gebruik</translation>
        </message>
        <message>
            <source>scan</source>
            <translation>scannen</translation>
        </message>
        <message>
            <source>Update UID grid</source>
            <translation>UID-tabel vernieuwen</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>refresh units</source>
            <translation>toevoerunits</translation>
        </message>
        <message>
            <source>exhaust boxes</source>
            <translation>afvoerboxen</translation>
        </message>
        <message>
            <source>upload to products</source>
            <translation>naar toestellen sturen</translation>
        </message>
        <message>
            <source>extraction valves</source>
            <translation>afvoerventielen</translation>
        </message>
        <message>
            <source>finetuning + reporting</source>
            <translation>inregelen + rapport</translation>
        </message>
        <message>
            <source>1) General information</source>
            <translation>1) Algemene gegevens</translation>
        </message>
        <message>
            <source>2)  Start finetune mode</source>
            <translation>2)  Inregelmodus starten</translation>
        </message>
        <message>
            <source>3) Input data ref units</source>
            <translation>3) Metingen toevoerunits</translation>
        </message>
        <message>
            <source>4) Input data valves</source>
            <translation>4) Metingen ventielen</translation>
        </message>
        <message>
            <source>5) Stop finetune mode</source>
            <translation>5) Inregelmodus stoppen</translation>
        </message>
        <message>
            <source>6) Place id label</source>
            <translation>6) ID-label aanbrengen</translation>
        </message>
        <message>
            <source>7) Reporting</source>
            <translation>7) Rapport</translation>
        </message>
        <message>
            <source>Auditor report</source>
            <translation>Rapport voor de auditor</translation>
        </message>
        <message>
            <source>Preview auditor report</source>
            <translation>Voorbeeld auditorrapport</translation>
        </message>
        <message>
            <source>Save  auditor report</source>
            <translation>Auditorrapport  opslaan</translation>
        </message>
        <message>
            <source>Product report</source>
            <translation>Toestelrapport</translation>
        </message>
        <message>
            <source>Preview product report</source>
            <translation>Voorbeeld toestelrapport</translation>
        </message>
        <message>
            <source>Save product report</source>
            <translation>Toestelrapport opslaan</translation>
        </message>
        <message>
            <source>Saved Reports </source>
            <translation>Opgeslagen rapporten </translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Bestand openen</translation>
        </message>
        <message>
            <source>Delete file</source>
            <translation>Bestand verwijderen</translation>
        </message>
        <message>
            <source>Open in explorer</source>
            <translation>Map openen</translation>
        </message>
        <message>
            <source>Place the correct label on the exhaust box</source>
            <translation>Breng het juiste label aan op de afvoerbox</translation>
        </message>
        <message>
            <source>Puts every refresh unit of the product list back into normal mode; exhaust boxes are not touched.</source>
            <translation>Zet elke toevoerunit van de toestellenlijst terug in normale modus; de afvoerboxen blijven ongewijzigd.</translation>
        </message>
        <message>
            <source>stop finetuning</source>
            <translation>inregelen stoppen</translation>
        </message>
        <message>
            <source>normal mode</source>
            <translation>normale modus</translation>
        </message>
        <message>
            <source>Units of the last run</source>
            <translation>Units van de laatste run</translation>
        </message>
        <message>
            <source>Double click empties the log</source>
            <translation>Dubbelklik wist het logboek</translation>
        </message>
        <message>
            <source>Yellow fields to be filled in by auditor</source>
            <translation>Gele velden in te vullen door de auditor</translation>
        </message>
        <message>
            <source>Qnom</source>
            <translation>Qnom</translation>
        </message>
        <message>
            <source>Q tot meas : </source>
            <translation>Q tot gemeten : </translation>
        </message>
        <message>
            <source>Valve 1 : </source>
            <translation>Ventiel 1 : </translation>
        </message>
        <message>
            <source>Qnom : </source>
            <translation>Qnom : </translation>
        </message>
        <message>
            <source>Q mesured : </source>
            <translation>Q gemeten : </translation>
        </message>
        <message>
            <source>Valve 2 : </source>
            <translation>Ventiel 2 : </translation>
        </message>
        <message>
            <source>Valve 3 : </source>
            <translation>Ventiel 3 : </translation>
        </message>
        <message>
            <source>Valve 4 : </source>
            <translation>Ventiel 4 : </translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>&amp;Vorige pagina</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Volge&amp;nde pagina</translation>
        </message>
        <message>
            <source>Refresh 1 ref :</source>
            <translation>Toevoer 1 ref :</translation>
        </message>
        <message>
            <source>Refresh 2 ref :</source>
            <translation>Toevoer 2 ref :</translation>
        </message>
        <message>
            <source>Refresh 3 ref :</source>
            <translation>Toevoer 3 ref :</translation>
        </message>
        <message>
            <source>Refresh 4 ref :</source>
            <translation>Toevoer 4 ref :</translation>
        </message>
        <message>
            <source>Puts every refresh unit of the product list into finetuning mode; exhaust boxes are not touched.</source>
            <translation>Zet elke toevoerunit van de toestellenlijst in inregelmodus; de afvoerboxen blijven ongewijzigd.</translation>
        </message>
        <message>
            <source>start finetuning</source>
            <translation>inregelen starten</translation>
        </message>
        <message>
            <source>finetuning mode</source>
            <translation>inregelmodus</translation>
        </message>
        <message>
            <source>Client information : </source>
            <translation>Gegevens klant : </translation>
        </message>
        <message>
            <source>Name + Prename : </source>
            <translation>Naam + voornaam : </translation>
        </message>
        <message>
            <source>Street : </source>
            <translation>Straat : </translation>
        </message>
        <message>
            <source>Post code : </source>
            <translation>Postcode : </translation>
        </message>
        <message>
            <source>Nr : </source>
            <translation>Nr : </translation>
        </message>
        <message>
            <source>City : </source>
            <translation>Gemeente : </translation>
        </message>
        <message>
            <source>EPB-File : </source>
            <translation>EPB-dossier : </translation>
        </message>
        <message>
            <source>Ventilation system : </source>
            <translation>Ventilatiesysteem : </translation>
        </message>
        <message>
            <source>Installer information : </source>
            <translation>Gegevens installateur : </translation>
        </message>
        <message>
            <source>VAT nr : </source>
            <translation>Btw-nr : </translation>
        </message>
        <message>
            <source>Name auditor : </source>
            <translation>Naam auditor : </translation>
        </message>
        <message>
            <source>Date of measuring :</source>
            <translation>Datum van meting :</translation>
        </message>
        <message>
            <source>Name of measuring tool : </source>
            <translation>Naam meettoestel : </translation>
        </message>
        <message>
            <source>Calibration date of measuring tool : </source>
            <translation>Kalibratiedatum meettoestel : </translation>
        </message>
        <message>
            <source>extraction piont Rooms</source>
            <translation>Ruimten met afvoerpunt</translation>
        </message>
        <message>
            <source>Click + to add rooms</source>
            <translation>Klik op + om ruimten toe te voegen</translation>
        </message>
        <message>
            <source>Enter the room name</source>
            <translation>Geef de naam van de ruimte</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Next step</source>
            <translation>Volgende stap</translation>
        </message>
        <message>
            <source>Select room function by clicking on the picture</source>
            <translation>Kies de functie van de ruimte door op de afbeelding te klikken</translation>
        </message>
        <message>
            <source>kitchen</source>
            <translation>keuken</translation>
        </message>
        <message>
            <source>open kitchen</source>
            <translation>open keuken</translation>
        </message>
        <message>
            <source>bathroom</source>
            <translation>badkamer</translation>
        </message>
        <message>
            <source>washroom</source>
            <translation>wasplaats</translation>
        </message>
        <message>
            <source>toilet</source>
            <translation>toilet</translation>
        </message>
        <message>
            <source>previous step</source>
            <translation>vorige stap</translation>
        </message>
        <message>
            <source>Enter the room flow m3/h</source>
            <translation>Geef het debiet van de ruimte in m³/h</translation>
        </message>
        <message>
            <source>Room name :</source>
            <translation>Naam ruimte :</translation>
        </message>
        <message>
            <source>Room function : </source>
            <translation>Functie ruimte : </translation>
        </message>
        <message>
            <source>Theoretical flow : </source>
            <translation>Theoretisch debiet : </translation>
        </message>
        <message>
            <source>Add valve</source>
            <translation>Ventiel toevoegen</translation>
        </message>
        <message>
            <source>Valve 1</source>
            <translation>Ventiel 1</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>verwijderen</translation>
        </message>
        <message>
            <source>Valve 2</source>
            <translation>Ventiel 2</translation>
        </message>
        <message>
            <source>Valve 3</source>
            <translation>Ventiel 3</translation>
        </message>
        <message>
            <source>Valve 4</source>
            <translation>Ventiel 4</translation>
        </message>
        <message>
            <source>Serial numbers of the products</source>
            <translation>Serienummers van de toestellen</translation>
        </message>
        <message>
            <source>SNr : </source>
            <translation>SNr : </translation>
        </message>
        <message>
            <source>IDNr</source>
            <translation>IDNr</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Fill in RF data</source>
            <translation>RF-gegevens invullen</translation>
        </message>
        <message>
            <source>Press on the button &quot;Start&quot; to start the automatic configuration process of the Veltrix system</source>
            <translation>Druk op de knop &quot;Start&quot; om de automatische configuratie van het Veltrix-systeem te starten</translation>
        </message>
        <message>
            <source>Runs again only the steps that failed or did not run</source>
            <translation>Voert enkel de stappen opnieuw uit die mislukten of niet liepen</translation>
        </message>
        <message>
            <source>Retry failed</source>
            <translation>Mislukte herhalen</translation>
        </message>
        <message>
            <source>Asks every device whether it is coupled and holds its Q nom or type as the project says; a box's list cannot be read back</source>
            <translation>Vraagt elk toestel of het gekoppeld is en zijn Q nom of type heeft zoals in het project; de lijst van een box kan niet teruggelezen worden</translation>
        </message>
        <message>
            <source>Verify installation</source>
            <translation>Installatie checken</translation>
        </message>
        <message>
            <source>Replaces the product chosen in the list by the device whose button is pressed next</source>
            <translation>Vervangt het gekozen toestel in de lijst door het toestel waarvan daarna de knop ingedrukt wordt</translation>
        </message>
        <message>
            <source>Swap device</source>
            <translation>Wisselen</translation>
        </message>
        <message>
            <source>Phases</source>
            <translation>Fasen</translation>
        </message>
        <message>
            <source>Connect all</source>
            <translation>Alles verbinden</translation>
        </message>
        <message>
            <source>connect all</source>
            <translation>alles verbinden</translation>
        </message>
        <message>
            <source>Set Qnom</source>
            <translation>Qnom instellen</translation>
        </message>
        <message>
            <source>Set box type</source>
            <translation>Boxtype instellen</translation>
        </message>
        <message>
            <source>box type</source>
            <translation>boxtype</translation>
        </message>
        <message>
            <source>Add ref units to box</source>
            <translation>Boxlijsten vullen</translation>
        </message>
        <message>
            <source>box lists</source>
            <translation>boxlijsten</translation>
        </message>
        <message>
            <source>Disconnect all</source>
            <translation>Alles loskoppelen</translation>
        </message>
        <message>
            <source>WSGID</source>
            <translation>WSGID</translation>
        </message>
        <message>
            <source>Connect ref unit</source>
            <translation>Toevoerunit verbinden</translation>
        </message>
        <message>
            <source>Connect exhbox</source>
            <translation>Afvoerbox verbinden</translation>
        </message>
        <message>
            <source>Set Qnom ref unit</source>
            <translation>Qnom toevoerunit instellen</translation>
        </message>
        <message>
            <source>Set box type exhbox</source>
            <translation>Boxtype afvoerbox instellen</translation>
        </message>
        <message>
            <source>Clear box list</source>
            <translation>Boxlijst wissen</translation>
        </message>
        <message>
            <source>Add ref unit to box</source>
            <translation>Toevoerunit aan box toevoegen</translation>
        </message>
        <message>
            <source>Restart exhbox</source>
            <translation>Afvoerbox herstarten</translation>
        </message>
        <message>
            <source>Finetuning mode</source>
            <translation>Inregelmodus</translation>
        </message>
        <message>
            <source>Normal mode</source>
            <translation>Normale modus</translation>
        </message>
        <message>
            <source>Exhaust box(es)</source>
            <translation>Afvoerbox(en)</translation>
        </message>
        <message>
            <source>Click + to add exhaust box</source>
            <translation>Klik op + om een afvoerbox toe te voegen</translation>
        </message>
        <message>
            <source>Press  short on the middle min (-) button to detect the Exhaustbox</source>
            <translation>Druk  kort op de middelste min-knop (-) om de afvoerbox te detecteren</translation>
        </message>
        <message>
            <source>Serial Nr :</source>
            <translation>Serienr :</translation>
        </message>
        <message>
            <source>Mode : </source>
            <translation>Modus : </translation>
        </message>
        <message>
            <source>Software : </source>
            <translation>Software : </translation>
        </message>
        <message>
            <source>Fan type : </source>
            <translation>Type ventilator : </translation>
        </message>
        <message>
            <source>Enter location : </source>
            <translation>Geef de plaats : </translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>Find serial</source>
            <translation>Serienummer zoeken</translation>
        </message>
        <message>
            <source>Available rooms</source>
            <translation>Beschikbare ruimten</translation>
        </message>
        <message>
            <source>--&gt; Add --&gt;</source>
            <translation>--&gt; Toevoegen --&gt;</translation>
        </message>
        <message>
            <source>&lt;-- delete &lt;--</source>
            <translation>&lt;-- Verwijderen &lt;--</translation>
        </message>
        <message>
            <source>Roomlist of the exh box</source>
            <translation>Ruimten van de afvoerbox</translation>
        </message>
        <message>
            <source>Exhaustbox info</source>
            <translation>Info afvoerbox</translation>
        </message>
        <message>
            <source>Location : </source>
            <translation>Plaats : </translation>
        </message>
        <message>
            <source>Box :</source>
            <translation>Box :</translation>
        </message>
        <message>
            <source>total m3/h needed</source>
            <translation>totaal nodig m³/h</translation>
        </message>
        <message>
            <source>Boxtype suggested</source>
            <translation>Voorgesteld boxtype</translation>
        </message>
        <message>
            <source>Calculate m3/h needed</source>
            <translation>Nodige m³/h berekenen</translation>
        </message>
        <message>
            <source>Serial numbers of refresh units</source>
            <translation>Serienummers van de toevoerunits</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Dry Rooms</source>
            <translation>Droge ruimten</translation>
        </message>
        <message>
            <source>Office</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>Play room</source>
            <translation>Speelkamer</translation>
        </message>
        <message>
            <source>Living room</source>
            <translation>Woonkamer</translation>
        </message>
        <message>
            <source>Bed room</source>
            <translation>Slaapkamer</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Andere</translation>
        </message>
        <message>
            <source>press on the control panel from the refresh unit to detect the serial number</source>
            <translation>druk op het bedieningspaneel van de toevoerunit om het serienummer te detecteren</translation>
        </message>
        <message>
            <source>Room : </source>
            <translation>Ruimte : </translation>
        </message>
        <message>
            <source>Country code :</source>
            <translation>Landcode :</translation>
        </message>
        <message>
            <source>Product type : </source>
            <translation>Toesteltype : </translation>
        </message>
        <message>
            <source>Q max : </source>
            <translation>Q max : </translation>
        </message>
        <message>
            <source>cancel</source>
            <translation>annuleren</translation>
        </message>
        <message>
            <source>Get Qmax</source>
            <translation>Qmax ophalen</translation>
        </message>
        <message>
            <source>Read eeprom via uid</source>
            <translation>EEPROM lezen via UID</translation>
        </message>
        <message>
            <source>Add unit</source>
            <translation>Unit toevoegen</translation>
        </message>
        <message>
            <source>Qmax</source>
            <translation>Qmax</translation>
        </message>
        <message>
            <source>CC</source>
            <translation>CC</translation>
        </message>
        <message>
            <source>PT</source>
            <translation>PT</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>FT</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projecten</translation>
        </message>
        <message>
            <source>open</source>
            <translation>openen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>New project</source>
            <translation>Nieuw project</translation>
        </message>
        <message>
            <source>Enter the project name</source>
            <translation>Geef de projectnaam</translation>
        </message>
        <message>
            <source>First available site number : </source>
            <translation>Eerste vrije sitenummer : </translation>
        </message>
        <message>
            <source>scanning for sitenumbers</source>
            <translation>sitenummers zoeken</translation>
        </message>
        <message>
            <source>previous</source>
            <translation>vorige</translation>
        </message>
        <message>
            <source>Select country code</source>
            <translation>Kies de landcode</translation>
        </message>
        <message>
            <source>Belgium</source>
            <translation>België</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <translation>Nederland</translation>
        </message>
        <message>
            <source>Manuals</source>
            <translation>Handleidingen</translation>
        </message>
        <message>
            <source>Open manual</source>
            <translation>Handleiding openen</translation>
        </message>
        <message>
            <source>Info about the software</source>
            <translation>Info over de software</translation>
        </message>
        <message>
            <source>Software instruction video</source>
            <translation>Instructievideo software</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Radio module: not chosen</source>
            <translation>Radiomodule: niet gekozen</translation>
        </message>
        <message>
            <source>GroupNr</source>
            <translation>GroepNr</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>RoomTemp</source>
            <translation>Kamertemp</translation>
        </message>
        <message>
            <source>WaterTemp</source>
            <translation>Watertemp</translation>
        </message>
        <message>
            <source>FanSpeed</source>
            <translation>Ventilatorstand</translation>
        </message>
        <message>
            <source>2/4Pipe</source>
            <translation>2/4-pijps</translation>
        </message>
        <message>
            <source>Valve H</source>
            <translation>Klep V</translation>
        </message>
        <message>
            <source>Valve C</source>
            <translation>Klep K</translation>
        </message>
        <message>
            <source>device</source>
            <translation>toestel</translation>
        </message>
        <message>
            <source>kind</source>
            <translation>soort</translation>
        </message>
        <message>
            <source>address</source>
            <translation>adres</translation>
        </message>
        <message>
            <source>coupling</source>
            <translation>koppelen</translation>
        </message>
        <message>
            <source>box clear</source>
            <translation>box wissen</translation>
        </message>
        <message>
            <source>box list adds</source>
            <translation>box lijst vullen</translation>
        </message>
        <message>
            <source>box restart</source>
            <translation>box herstarten</translation>
        </message>
        <message>
            <source>country code</source>
            <translation>landcode</translation>
        </message>
        <message>
            <source>message</source>
            <translation>melding</translation>
        </message>
        <message>
            <source>Manual command</source>
            <translation>Manueel commando</translation>
        </message>
        <message>
            <source>Command to send</source>
            <translation>Te verzenden commando</translation>
        </message>
        <message>
            <source>Q nom read</source>
            <translation>Gelezen Q nom</translation>
        </message>
        <message>
            <source>Box type read</source>
            <translation>Gelezen boxtype</translation>
        </message>
        <message>
            <source>EEPROM data</source>
            <translation>EEPROM-gegevens</translation>
        </message>
        <message>
            <source>couple</source>
            <translation>koppelen</translation>
        </message>
        <message>
            <source>Valve 1 :  name</source>
            <translation>Ventiel 1 :  naam</translation>
        </message>
        <message>
            <source>Valve 2 :  name</source>
            <translation>Ventiel 2 :  naam</translation>
        </message>
        <message>
            <source>Valve 3 :  name</source>
            <translation>Ventiel 3 :  naam</translation>
        </message>
        <message>
            <source>Valve 4 :  name</source>
            <translation>Ventiel 4 :  naam</translation>
        </message>
        <message>
            <source>Refresh 1 ref : name</source>
            <translation>Toevoer 1 ref : naam</translation>
        </message>
        <message>
            <source>Refresh 2 ref : name</source>
            <translation>Toevoer 2 ref : naam</translation>
        </message>
        <message>
            <source>Refresh 3 ref : name</source>
            <translation>Toevoer 3 ref : naam</translation>
        </message>
        <message>
            <source>Refresh 4 ref : name</source>
            <translation>Toevoer 4 ref : naam</translation>
        </message>
        <message>
            <source>Upload state of each device</source>
            <translation>Stand van het doorsturen per toestel</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Bestandsnaam</translation>
        </message>
        <message>
            <source>Communication box</source>
            <translation>Communicatie</translation>
        </message>
        <message>
            <source>Comport list</source>
            <translation>Lijst COM-poorten</translation>
        </message>
        <message>
            <source>Use selected port</source>
            <translation>Gekozen poort gebruiken</translation>
        </message>
        <message>
            <source>RS232 settings</source>
            <translation>RS232-instellingen</translation>
        </message>
        <message>
            <source>Comport</source>
            <translation>COM-poort</translation>
        </message>
        <message>
            <source>Baudrate</source>
            <translation>Baudrate</translation>
        </message>
        <message>
            <source>Databits</source>
            <translation>Databits</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>Pariteit</translation>
        </message>
        <message>
            <source>Stopbits</source>
            <translation>Stopbits</translation>
        </message>
        <message>
            <source>Open Com</source>
            <translation>COM openen</translation>
        </message>
        <message>
            <source>Close com</source>
            <translation>COM sluiten</translation>
        </message>
        <message>
            <source>device management</source>
            <translation>apparaatbeheer</translation>
        </message>
        <message>
            <source>Open wizzard</source>
            <translation>Wizard openen</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Melding</translation>
        </message>
        <message>
            <source>Communication info</source>
            <translation>Communicatie-info</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Logboek wissen</translation>
        </message>
        <message>
            <source>Comprort status : </source>
            <translation>Status COM-poort : </translation>
        </message>
        <message>
            <source>Enter manual command : </source>
            <translation>Manueel commando : </translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>version on the web</source>
            <translation>versie op het web</translation>
        </message>
        <message>
            <source>new program</source>
            <translation>nieuw programma</translation>
        </message>
        <message>
            <source>this program</source>
            <translation>dit programma</translation>
        </message>
        <message>
            <source>Download full installation file</source>
            <translation>Volledig installatiebestand downloaden</translation>
        </message>
        <message>
            <source>Update software</source>
            <translation>Software bijwerken</translation>
        </message>
        <message>
            <source>First time run</source>
            <translation>Eerste opstart</translation>
        </message>
        <message>
            <source>Step 1</source>
            <translation>Stap 1</translation>
        </message>
        <message>
            <source>Step 2</source>
            <translation>Stap 2</translation>
        </message>
        <message>
            <source>Step3</source>
            <translation>Stap 3</translation>
        </message>
        <message>
            <source>The ZRMU.01 will appear in the list below</source>
            <translation>De ZRMU.01 verschijnt in de lijst hieronder</translation>
        </message>
        <message>
            <source>Save and exit</source>
            <translation>Opslaan en sluiten</translation>
        </message>
        <message>
            <source>exit</source>
            <translation>sluiten</translation>
        </message>
        <message>
            <source>The PC will install the driver software automatically. This can take several minutes. When this is not working automatically you can press the button &quot;Start manual installation&quot;.</source>
            <translation>De pc installeert de driver automatisch. Dat kan enkele minuten duren. Lukt het niet automatisch, druk dan op de knop &quot;Manuele installatie starten&quot;.</translation>
        </message>
        <message>
            <source>Start manual installation</source>
            <translation>Manuele installatie starten</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Connect the ZRMU.001 to the PC and click on the button &quot;Next&quot;</source>
            <translation>Sluit de ZRMU.001 aan op de pc en klik op de knop &quot;Volgende&quot;</translation>
        </message>
        <message>
            <source>BCCA TEST</source>
            <translation>BCCA-TEST</translation>
        </message>
        <message>
            <source>Welcome</source>
            <translation>Welkom</translation>
        </message>
        <message>
            <source>Overview</source>
            <translation>Overzicht</translation>
        </message>
        <message>
            <source>Toevoer</source>
            <translation>Toevoer</translation>
        </message>
        <message>
            <source>Afvoer</source>
            <translation>Afvoer</translation>
        </message>
        <message>
            <source>Detail info</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Save Test</source>
            <translation>Test opslaan</translation>
        </message>
        <message>
            <source>Filename</source>
            <translation>Bestandsnaam</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Info refresh units</source>
            <translation>Info toevoerunits</translation>
        </message>
        <message>
            <source>Info exhaust boxes</source>
            <translation>Info afvoerboxen</translation>
        </message>
        <message>
            <source>Ruimte</source>
            <translation>Ruimte</translation>
        </message>
        <message>
            <source>Nominaal debiet [m3/h]</source>
            <translation>Nominaal debiet [m3/h]</translation>
        </message>
        <message>
            <source>Gemeten debiet [m3/h]</source>
            <translation>Gemeten debiet [m3/h]</translation>
        </message>
        <message>
            <source>none</source>
            <translation>geen</translation>
        </message>
        <message>
            <source>Totaal</source>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>Read status  / UID</source>
            <translation>Status  / UID lezen</translation>
        </message>
        <message>
            <source>Execute test</source>
            <translation>Test uitvoeren</translation>
        </message>
        <message>
            <source>Afvoerbox</source>
            <translation>Afvoerbox</translation>
        </message>
        <message>
            <source>debiet [m3/h]</source>
            <translation>debiet [m3/h]</translation>
        </message>
        <message>
            <source>RH [%]</source>
            <translation>RH [%]</translation>
        </message>
        <message>
            <source>SITE</source>
            <translation>SITE</translation>
        </message>
        <message>
            <source>GROUP</source>
            <translation>GROEP</translation>
        </message>
        <message>
            <source>Serienummer</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>T box [°C]</source>
            <translation>T box [°C]</translation>
        </message>
        <message>
            <source>Maximaal debiet</source>
            <translation>Maximaal debiet</translation>
        </message>
        <message>
            <source>Minimaal debiet</source>
            <translation>Minimaal debiet</translation>
        </message>
        <message>
            <source>Overcapaciteit</source>
            <translation>Overcapaciteit</translation>
        </message>
        <message>
            <source>DIP mode</source>
            <translation>DIP-modus</translation>
        </message>
        <message>
            <source>Ruime</source>
            <translation>Ruime</translation>
        </message>
        <message>
            <source>[m3/h]</source>
            <translation>[m3/h]</translation>
        </message>
        <message>
            <source>Nominaal debiet</source>
            <translation>Nominaal debiet</translation>
        </message>
        <message>
            <source>debiet</source>
            <translation>debiet</translation>
        </message>
        <message>
            <source>mode toestel</source>
            <translation>mode toestel</translation>
        </message>
        <message>
            <source>CO2 (waarde)</source>
            <translation>CO2 (waarde)</translation>
        </message>
        <message>
            <source>[ppm]</source>
            <translation>[ppm]</translation>
        </message>
        <message>
            <source>CO2 (detectie)</source>
            <translation>CO2 (detectie)</translation>
        </message>
        <message>
            <source>[H of L]</source>
            <translation>[H of L]</translation>
        </message>
        <message>
            <source>T buitenlucht</source>
            <translation>T buitenlucht</translation>
        </message>
        <message>
            <source>[°C]</source>
            <translation>[°C]</translation>
        </message>
        <message>
            <source>T water</source>
            <translation>T water</translation>
        </message>
        <message>
            <source>[aA-Y]</source>
            <translation>[aA-Y]</translation>
        </message>
        <message>
            <source>Airvalve status</source>
            <translation>Status luchtklep</translation>
        </message>
        <message>
            <source>[opened / closed]</source>
            <translation>[open / dicht]</translation>
        </message>
        <message>
            <source>Filterreset</source>
            <translation>Filterreset</translation>
        </message>
        <message>
            <source>[yes / no]</source>
            <translation>[ja / nee]</translation>
        </message>
        <message>
            <source>Vorstbeveiliging</source>
            <translation>Vorstbeveiliging</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fout</translation>
        </message>
        <message>
            <source>Gemeten debiet</source>
            <translation>Gemeten debiet</translation>
        </message>
        <message>
            <source>balans debiet CO2</source>
            <translation>balans debiet CO2</translation>
        </message>
        <message>
            <source>execute test</source>
            <translation>test uitvoeren</translation>
        </message>
        <message>
            <source>Read Q nom / serial numbers / status</source>
            <translation>Q nom / serienummers / status lezen</translation>
        </message>
        <message>
            <source>dagzone</source>
            <translation>dagzone</translation>
        </message>
        <message>
            <source>nachtzone</source>
            <translation>nachtzone</translation>
        </message>
        <message>
            <source>Q</source>
            <translation>Q</translation>
        </message>
        <message>
            <source>CO2</source>
            <translation>CO2</translation>
        </message>
        <message>
            <source>mode</source>
            <translation>modus</translation>
        </message>
        <message>
            <source>Rh</source>
            <translation>Rh</translation>
        </message>
        <message>
            <source>Naam</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>CO2 [ppm]</source>
            <translation>CO2 [ppm]</translation>
        </message>
        <message>
            <source>Rh [%]</source>
            <translation>Rh [%]</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>Report preview</source>
            <translation>Voorbeeld rapport</translation>
        </message>
        <message>
            <source>The report can not be shown</source>
            <translation>Het rapport kan niet getoond worden</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>&amp;Inzoomen</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>&amp;Uitzoomen</translation>
        </message>
        <message>
            <source>Fit width</source>
            <translation>Pagina&amp;breedte</translation>
        </message>
        <message>
            <source>No printer available</source>
            <translation>Geen printer beschikbaar</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Af&amp;drukken</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Opslaan als &amp;PDF</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>Soort</translation>
        </message>
        <message>
            <source>all kinds</source>
            <translation>alle soorten</translation>
        </message>
        <message>
            <source>VNU</source>
            <translation>VNU</translation>
        </message>
        <message>
            <source>EXH</source>
            <translation>EXH</translation>
        </message>
        <message>
            <source>HKC</source>
            <translation>HKC</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>ALL</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Commando</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauze</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>CSV file</source>
            <translation>CSV-bestand</translation>
        </message>
        <message>
            <source>Choose the CSV file</source>
            <translation>Kies het CSV-bestand</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>CSV exporteren</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tijd</translation>
        </message>
        <message>
            <source>Dir</source>
            <translation>Richting</translation>
        </message>
        <message>
            <source>Id</source>
            <translation>Id</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Waarde</translation>
        </message>
        <message>
            <source>RTT ms</source>
            <translation>RTT ms</translation>
        </message>
        <message>
            <source>Pair</source>
            <translation>Paar</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>Devices heard (tick to follow)</source>
            <translation>Gehoorde toestellen (aanvinken om te volgen)</translation>
        </message>
        <message>
            <source>Every</source>
            <translation>Elke</translation>
        </message>
        <message>
            <source>Seconds between two polling rounds, 1 to 3600; arrow keys or the wheel step it</source>
            <translation>Seconden tussen twee bevragingsrondes, 1 tot 3600; met de pijltjestoetsen of het wieltje</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Flow (m3/h)</source>
            <translation>Debiet (m³/h)</translation>
        </message>
        <message>
            <source>CO2 (ppm)</source>
            <translation>CO2 (ppm)</translation>
        </message>
        <message>
            <source>Relative humidity (%)</source>
            <translation>Relatieve vochtigheid (%)</translation>
        </message>
        <message>
            <source>Temperature (°C)</source>
            <translation>Temperatuur (°C)</translation>
        </message>
        <message>
            <source>Simulator</source>
            <translation>Simulator</translation>
        </message>
        <message>
            <source>The simulated radio module is unplugged.</source>
            <translation>De gesimuleerde radiomodule is uitgetrokken.</translation>
        </message>
        <message>
            <source>Pull the radio module out: the program loses its port</source>
            <translation>De radiomodule uittrekken: het programma verliest zijn poort</translation>
        </message>
        <message>
            <source>Unplug</source>
            <translation>Uittrekken</translation>
        </message>
        <message>
            <source>Put the radio module back: the program can open its port again</source>
            <translation>De radiomodule terugsteken: het programma kan zijn poort opnieuw openen</translation>
        </message>
        <message>
            <source>Plug</source>
            <translation>Insteken</translation>
        </message>
        <message>
            <source>Press button</source>
            <translation>Knop indrukken</translation>
        </message>
        <message>
            <source>Power off</source>
            <translation>Stroom uit</translation>
        </message>
        <message>
            <source>Put every simulated device back to its factory state and forget its saved memory</source>
            <translation>Alle gesimuleerde toestellen terug naar fabrieksinstellingen en hun bewaarde geheugen vergeten</translation>
        </message>
        <message>
            <source>Reset devices</source>
            <translation>Toestellen resetten</translation>
        </message>
        <message>
            <source>Coupled</source>
            <translation>Gekoppeld</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Knop</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Stroom</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>No web site for updates is set: add host=https://... under [update] in %1</source>
            <extracomment>message</extracomment>
            <translation>Geen website voor updates ingesteld: voeg host=https://... toe onder [update] in %1</translation>
        </message>
        <message>
            <source>There is a new version avaialbe on the internet, do you want to download the new version?</source>
            <extracomment>message</extracomment>
            <translation>Er is een nieuwe versie beschikbaar op het internet, wil je de nieuwe versie downloaden?</translation>
        </message>
        <message>
            <source>Udate Avaialbe!</source>
            <extracomment>message</extracomment>
            <translation>Update beschikbaar!</translation>
        </message>
        <message>
            <source>There is no new version found!!! Do you want to download the current version from the internet?</source>
            <extracomment>message</extracomment>
            <translation>Geen nieuwe versie gevonden!!! Wil je de huidige versie van het internet downloaden?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <extracomment>message</extracomment>
            <translation>Let op!</translation>
        </message>
        <message>
            <source>Update complete, do you want to restart?</source>
            <extracomment>message</extracomment>
            <translation>Bijwerken klaar, wil je herstarten?</translation>
        </message>
        <message>
            <source>Attention</source>
            <extracomment>message</extracomment>
            <translation>Let op</translation>
        </message>
        <message>
            <source>Can't perform the following file operation: Open</source>
            <extracomment>message</extracomment>
            <translation>Kan de volgende bestandsbewerking niet uitvoeren: Openen</translation>
        </message>
        <message>
            <source>File Error</source>
            <extracomment>message</extracomment>
            <translation>Bestandsfout</translation>
        </message>
        <message>
            <source>Set Q nom</source>
            <extracomment>message</extracomment>
            <translation>Q nom instellen</translation>
        </message>
        <message>
            <source>Add ref units to boxes</source>
            <extracomment>message</extracomment>
            <translation>Toevoerunits aan boxen toevoegen</translation>
        </message>
        <message>
            <source>Retry failed, %1</source>
            <extracomment>message</extracomment>
            <translation>Mislukte herhalen, %1</translation>
        </message>
        <message>
            <source>Step %1 of 4, %2</source>
            <extracomment>message</extracomment>
            <translation>Stap %1 van 4, %2</translation>
        </message>
        <message>
            <source>Radio module not connected! %1</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule niet verbonden! %1</translation>
        </message>
        <message>
            <source>, %1 failed</source>
            <extracomment>message</extracomment>
            <translation>, %1 mislukt</translation>
        </message>
        <message>
            <source>%1: no devices</source>
            <extracomment>message</extracomment>
            <translation>%1: geen toestellen</translation>
        </message>
        <message>
            <source>%1: %2 of %3 devices done</source>
            <extracomment>message</extracomment>
            <translation>%1: %2 van %3 toestellen klaar</translation>
        </message>
        <message>
            <source>%1: device %2 of %3, %4</source>
            <extracomment>message</extracomment>
            <translation>%1: toestel %2 van %3, %4</translation>
        </message>
        <message>
            <source>The radio module is not connected: no command will reach the devices</source>
            <extracomment>message</extracomment>
            <translation>De radiomodule is niet verbonden: geen enkel commando bereikt de toestellen</translation>
        </message>
        <message>
            <source>There are no rooms assigned to exhaustbox %1 !!! do you want to continue?</source>
            <extracomment>message</extracomment>
            <translation>Er zijn geen ruimten toegewezen aan afvoerbox %1 !!! wil je doorgaan?</translation>
        </message>
        <message>
            <source>Attention0</source>
            <extracomment>message</extracomment>
            <translation>Let op</translation>
        </message>
        <message>
            <source>There are no rooms assigned to an exhaustbox!!!</source>
            <extracomment>message</extracomment>
            <translation>Er zijn geen ruimten aan een afvoerbox toegewezen!!!</translation>
        </message>
        <message>
            <source>The RF log cannot be saved under the project name %1</source>
            <extracomment>message</extracomment>
            <translation>Het RF-logboek kan niet bewaard worden onder de projectnaam %1</translation>
        </message>
        <message>
            <source>Could not write the RF log file %1</source>
            <extracomment>message</extracomment>
            <translation>Het RF-logbestand %1 kon niet geschreven worden</translation>
        </message>
        <message>
            <source>Exhaust needs 5 seconds after clear</source>
            <extracomment>message</extracomment>
            <translation>Afvoerbox heeft 5 seconden nodig na het wissen</translation>
        </message>
        <message>
            <source>Exhaust timeout ok</source>
            <extracomment>message</extracomment>
            <translation>Wachttijd afvoerbox ok</translation>
        </message>
        <message>
            <source>Attention device alreaddy exists in list</source>
            <extracomment>message</extracomment>
            <translation>Opgelet: toestel staat al in de lijst</translation>
        </message>
        <message>
            <source>ERROR list full</source>
            <extracomment>message</extracomment>
            <translation>FOUT lijst vol</translation>
        </message>
        <message>
            <source>READ eeprom via uid OK</source>
            <extracomment>message</extracomment>
            <translation>eeprom LEZEN via uid OK</translation>
        </message>
        <message>
            <source>Choose the device to swap in the product list first</source>
            <extracomment>message</extracomment>
            <translation>Kies eerst het te vervangen toestel in de toestellenlijst</translation>
        </message>
        <message>
            <source>press the button of the new device</source>
            <extracomment>message</extracomment>
            <translation>druk op de knop van het nieuwe toestel</translation>
        </message>
        <message>
            <source>Device %1 swapped for %2: press &quot;Retry failed&quot; to set it up</source>
            <extracomment>message</extracomment>
            <translation>Toestel %1 vervangen door %2: druk op &quot;Mislukte herhalen&quot; om het in te stellen</translation>
        </message>
        <message>
            <source>The upload state file could not be read, every step shows as not run: %1</source>
            <extracomment>message</extracomment>
            <translation>Het bestand met de uploadstatus kon niet gelezen worden, elke stap staat op niet uitgevoerd: %1</translation>
        </message>
        <message>
            <source>Could not write the upload state file %1</source>
            <extracomment>message</extracomment>
            <translation>Het bestand met de uploadstatus %1 kon niet geschreven worden</translation>
        </message>
        <message>
            <source>Nothing to retry: every step of every device is OK</source>
            <extracomment>message</extracomment>
            <translation>Niets opnieuw te doen: elke stap van elk toestel is OK</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>message</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>failed</source>
            <extracomment>message</extracomment>
            <translation>mislukt</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>message</extracomment>
            <translation>bezig</translation>
        </message>
        <message>
            <source>not run</source>
            <extracomment>message</extracomment>
            <translation>niet uitgevoerd</translation>
        </message>
        <message>
            <source>, stale</source>
            <extracomment>message</extracomment>
            <translation>, verouderd</translation>
        </message>
        <message>
            <source>box</source>
            <extracomment>message</extracomment>
            <translation>box</translation>
        </message>
        <message>
            <source>unit</source>
            <extracomment>message</extracomment>
            <translation>unit</translation>
        </message>
        <message>
            <source>user pressed stop</source>
            <extracomment>message</extracomment>
            <translation>gebruiker drukte op stop</translation>
        </message>
        <message>
            <source>AirvalveStat</source>
            <extracomment>message</extracomment>
            <translation>Klepstand</translation>
        </message>
        <message>
            <source>OutsideAir</source>
            <extracomment>message</extracomment>
            <translation>Buitenlucht</translation>
        </message>
        <message>
            <source>AvgWaterTemp</source>
            <extracomment>message</extracomment>
            <translation>Gem. watertemp</translation>
        </message>
        <message>
            <source>CO2Level</source>
            <extracomment>message</extracomment>
            <translation>CO2-niveau</translation>
        </message>
        <message>
            <source>UseRemoteCO2Level</source>
            <extracomment>message</extracomment>
            <translation>CO2 op afstand</translation>
        </message>
        <message>
            <source>FilterToBeCleaned</source>
            <extracomment>message</extracomment>
            <translation>Filter reinigen</translation>
        </message>
        <message>
            <source>ErrorMessage</source>
            <extracomment>message</extracomment>
            <translation>Foutmelding</translation>
        </message>
        <message>
            <source>FrostProtectionActive</source>
            <extracomment>message</extracomment>
            <translation>Vorstbeveiliging</translation>
        </message>
        <message>
            <source>MaxM3H</source>
            <extracomment>message</extracomment>
            <translation>Max M3H</translation>
        </message>
        <message>
            <source>M3HforRH</source>
            <extracomment>message</extracomment>
            <translation>M3H voor RV</translation>
        </message>
        <message>
            <source>AliveTime</source>
            <extracomment>message</extracomment>
            <translation>Levenstijd</translation>
        </message>
        <message>
            <source>DIPmode</source>
            <extracomment>message</extracomment>
            <translation>DIP-modus</translation>
        </message>
        <message>
            <source>fAverageRH</source>
            <extracomment>message</extracomment>
            <translation>Gem. RV</translation>
        </message>
        <message>
            <source>MinM3HCap</source>
            <extracomment>message</extracomment>
            <translation>Min M3H cap</translation>
        </message>
        <message>
            <source>M3HRF</source>
            <extracomment>message</extracomment>
            <translation>M3HRF</translation>
        </message>
        <message>
            <source>OverCAP</source>
            <extracomment>message</extracomment>
            <translation>Overcapaciteit</translation>
        </message>
        <message>
            <source>AirTemp</source>
            <extracomment>message</extracomment>
            <translation>Luchttemp</translation>
        </message>
        <message>
            <source>Scan %1</source>
            <extracomment>message</extracomment>
            <translation>Scan %1</translation>
        </message>
        <message>
            <source>nr</source>
            <extracomment>message</extracomment>
            <translation>nr</translation>
        </message>
        <message>
            <source>Scan</source>
            <extracomment>message</extracomment>
            <translation>Scannen</translation>
        </message>
        <message>
            <source>Scanning</source>
            <extracomment>message</extracomment>
            <translation>Bezig met scannen</translation>
        </message>
        <message>
            <source>Nothing was sent: no radio module is connected</source>
            <extracomment>message</extracomment>
            <translation>Niets verzonden: geen radiomodule verbonden</translation>
        </message>
        <message>
            <source>'%1' is not a valid integer value</source>
            <extracomment>message</extracomment>
            <translation>'%1' is geen geldig geheel getal</translation>
        </message>
        <message>
            <source>command send</source>
            <extracomment>message</extracomment>
            <translation>commando verzonden</translation>
        </message>
        <message>
            <source>The interval is a number of seconds from %1 to %2</source>
            <extracomment>message</extracomment>
            <translation>Het interval is een aantal seconden van %1 tot %2</translation>
        </message>
        <message>
            <source>Tick the devices to follow first</source>
            <extracomment>message</extracomment>
            <translation>Vink eerst de te volgen toestellen aan</translation>
        </message>
        <message>
            <source>Export: no file name given</source>
            <extracomment>message</extracomment>
            <translation>Exporteren: geen bestandsnaam gegeven</translation>
        </message>
        <message>
            <source>Written to %1</source>
            <extracomment>message</extracomment>
            <translation>Geschreven naar %1</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <extracomment>message</extracomment>
            <translation>Kan %1 niet schrijven: %2</translation>
        </message>
        <message>
            <source>Polling %1 of %2 devices every %3 s</source>
            <extracomment>message</extracomment>
            <translation>%1 van %2 toestellen bevraagd elke %3 s</translation>
        </message>
        <message>
            <source>Stopped; %1 of %2 devices ticked</source>
            <extracomment>message</extracomment>
            <translation>Gestopt; %1 van %2 toestellen aangevinkt</translation>
        </message>
        <message>
            <source>; %1 samples kept (at most %2 per device)</source>
            <extracomment>message</extracomment>
            <translation>; %1 metingen bewaard (hoogstens %2 per toestel)</translation>
        </message>
        <message>
            <source>; %1 rounds waited for another console command</source>
            <extracomment>message</extracomment>
            <translation>; %1 rondes gewacht op een ander consolecommando</translation>
        </message>
        <message>
            <source>Q nom value not ok</source>
            <extracomment>message</extracomment>
            <translation>Q nom-waarde niet correct</translation>
        </message>
        <message>
            <source>Q nom &gt; max</source>
            <extracomment>message</extracomment>
            <translation>Q nom &gt; max</translation>
        </message>
        <message>
            <source>ERROR Memory FULL</source>
            <extracomment>message</extracomment>
            <translation>FOUT geheugen VOL</translation>
        </message>
        <message>
            <source>Memory FULL</source>
            <extracomment>message</extracomment>
            <translation>Geheugen VOL</translation>
        </message>
        <message>
            <source>ERROR Device ID found in memory, cant add same ID</source>
            <extracomment>message</extracomment>
            <translation>FOUT toestel-ID al in geheugen, zelfde ID kan niet toegevoegd worden</translation>
        </message>
        <message>
            <source>Device ID found in memory, cant add same ID</source>
            <extracomment>message</extracomment>
            <translation>Toestel-ID al in geheugen, zelfde ID kan niet toegevoegd worden</translation>
        </message>
        <message>
            <source>are you sure you want to delete devices in the box?</source>
            <extracomment>message</extracomment>
            <translation>ben je zeker dat je de toestellen in de box wilt verwijderen?</translation>
        </message>
        <message>
            <source>Man Vent Time not OK, 1 2 4 8</source>
            <extracomment>message</extracomment>
            <translation>Manuele ventilatietijd niet correct: 1 2 4 8</translation>
        </message>
        <message>
            <source>read boxtype OK</source>
            <extracomment>message</extracomment>
            <translation>boxtype gelezen OK</translation>
        </message>
        <message>
            <source>Q nom read OK</source>
            <extracomment>message</extracomment>
            <translation>Q nom gelezen OK</translation>
        </message>
        <message>
            <source>The radio module's port does not answer: %1</source>
            <extracomment>message</extracomment>
            <translation>De poort van de radiomodule antwoordt niet: %1</translation>
        </message>
        <message>
            <source>Radio module back on %1, link reopened</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule terug op %1, verbinding heropend</translation>
        </message>
        <message>
            <source>ttyUSB0</source>
            <extracomment>message</extracomment>
            <translation>ttyUSB0</translation>
        </message>
        <message>
            <source>PCU999HKC999ZPEE</source>
            <extracomment>message</extracomment>
            <translation>PCU999HKC999ZPEE</translation>
        </message>
        <message>
            <source>Radio module: connected</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule: verbonden</translation>
        </message>
        <message>
            <source>Radio module: lost</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule: verbinding verloren</translation>
        </message>
        <message>
            <source>Radio module: not connected</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule: niet verbonden</translation>
        </message>
        <message>
            <source>Error : %1</source>
            <extracomment>message</extracomment>
            <translation>Fout : %1</translation>
        </message>
        <message>
            <source>Radio module lost: %1</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule verloren: %1</translation>
        </message>
        <message>
            <source>No comport selected!
First select an comport!</source>
            <extracomment>message</extracomment>
            <translation>Geen COM-poort gekozen!
Kies eerst een COM-poort!</translation>
        </message>
        <message>
            <source>Attention!!!</source>
            <extracomment>message</extracomment>
            <translation>Let op!!!</translation>
        </message>
        <message>
            <source>Cannot write %1: the comport is not changed</source>
            <extracomment>message</extracomment>
            <translation>Kan %1 niet schrijven: de COM-poort is niet gewijzigd</translation>
        </message>
        <message>
            <source>Comport opened.
RS232 settings are changed!</source>
            <extracomment>message</extracomment>
            <translation>COM-poort geopend.
De RS232-instellingen zijn gewijzigd!</translation>
        </message>
        <message>
            <source>Could not open selected communicationport!
Select a different comport!</source>
            <extracomment>message</extracomment>
            <translation>De gekozen COM-poort kon niet geopend worden!
Kies een andere COM-poort!</translation>
        </message>
        <message>
            <source>Cannot write %1</source>
            <extracomment>message</extracomment>
            <translation>Kan %1 niet schrijven</translation>
        </message>
        <message>
            <source>Do you want to close the current connection to the ZRM.001 comport??</source>
            <extracomment>message</extracomment>
            <translation>Wil je de huidige verbinding met de COM-poort van de ZRM.001 sluiten??</translation>
        </message>
        <message>
            <source>sent</source>
            <extracomment>message</extracomment>
            <translation>verzonden</translation>
        </message>
        <message>
            <source>received</source>
            <extracomment>message</extracomment>
            <translation>ontvangen</translation>
        </message>
        <message>
            <source>answers #%1</source>
            <extracomment>message</extracomment>
            <translation>antwoord op #%1</translation>
        </message>
        <message>
            <source>answered by #%1</source>
            <extracomment>message</extracomment>
            <translation>beantwoord door #%1</translation>
        </message>
        <message>
            <source>Box reported %1 m3/h; the upload sets it to %2 m3/h</source>
            <extracomment>message</extracomment>
            <translation>Box meldde %1 m3/h; de upload zet hem op %2 m3/h</translation>
        </message>
        <message>
            <source>press min (-) button on the exhoust box</source>
            <extracomment>message</extracomment>
            <translation>druk op de min-knop (-) van de afvoerbox</translation>
        </message>
        <message>
            <source>Serial number found</source>
            <extracomment>message</extracomment>
            <translation>Serienummer gevonden</translation>
        </message>
        <message>
            <source>ERROR device is not an Exhoust box</source>
            <extracomment>message</extracomment>
            <translation>FOUT toestel is geen afvoerbox</translation>
        </message>
        <message>
            <source>ERROR product not set to correct mode (5,6,7) : %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT product niet in de juiste modus (5,6,7) : %1</translation>
        </message>
        <message>
            <source>ERROR serial number not found</source>
            <extracomment>message</extracomment>
            <translation>FOUT serienummer niet gevonden</translation>
        </message>
        <message>
            <source>ERROR serial number empty</source>
            <extracomment>message</extracomment>
            <translation>FOUT serienummer leeg</translation>
        </message>
        <message>
            <source>Enter a location name</source>
            <extracomment>message</extracomment>
            <translation>Geef een plaatsnaam</translation>
        </message>
        <message>
            <source>ERROR serial number already in use! Box not added!</source>
            <extracomment>message</extracomment>
            <translation>FOUT serienummer al in gebruik! Box niet toegevoegd!</translation>
        </message>
        <message>
            <source>ERROR maximum number of boxes added! Box not added!</source>
            <extracomment>message</extracomment>
            <translation>FOUT maximum aantal boxen bereikt! Box niet toegevoegd!</translation>
        </message>
        <message>
            <source>Exhaustbox added</source>
            <extracomment>message</extracomment>
            <translation>Afvoerbox toegevoegd</translation>
        </message>
        <message>
            <source>noting to delete</source>
            <extracomment>message</extracomment>
            <translation>niets te verwijderen</translation>
        </message>
        <message>
            <source>Select a room to delete</source>
            <extracomment>message</extracomment>
            <translation>Kies een ruimte om te verwijderen</translation>
        </message>
        <message>
            <source>Exhaustbox deleted</source>
            <extracomment>message</extracomment>
            <translation>Afvoerbox verwijderd</translation>
        </message>
        <message>
            <source>First select an avaialble room to add</source>
            <extracomment>message</extracomment>
            <translation>Kies eerst een beschikbare ruimte om toe te voegen</translation>
        </message>
        <message>
            <source>First select an avaialble room to delete</source>
            <extracomment>message</extracomment>
            <translation>Kies eerst een ruimte om te verwijderen</translation>
        </message>
        <message>
            <source>Enter a room flow from %1 to %2 m3/h</source>
            <extracomment>message</extracomment>
            <translation>Geef een debiet voor de ruimte van %1 tot %2 m3/h</translation>
        </message>
        <message>
            <source>*.RF</source>
            <extracomment>message</extracomment>
            <translation>*.RF</translation>
        </message>
        <message>
            <source>Please enter a filename</source>
            <extracomment>message</extracomment>
            <translation>Geef een bestandsnaam</translation>
        </message>
        <message>
            <source>Project name %1: can not be used as a file name, nothing saved</source>
            <extracomment>message</extracomment>
            <translation>Projectnaam %1: kan niet als bestandsnaam gebruikt worden, niets bewaard</translation>
        </message>
        <message>
            <source>Filename exists, do you want to overwrite</source>
            <extracomment>message</extracomment>
            <translation>Bestandsnaam bestaat al, wil je het overschrijven</translation>
        </message>
        <message>
            <source>attention!!</source>
            <extracomment>message</extracomment>
            <translation>let op!!</translation>
        </message>
        <message>
            <source>Enter a different filename</source>
            <extracomment>message</extracomment>
            <translation>Geef een andere bestandsnaam</translation>
        </message>
        <message>
            <source>ERROR project file could not be written: %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT projectbestand kon niet geschreven worden: %1</translation>
        </message>
        <message>
            <source>Project saved: %1</source>
            <extracomment>message</extracomment>
            <translation>Project bewaard: %1</translation>
        </message>
        <message>
            <source>Project file ends in the middle of a line and may be incomplete: %1</source>
            <extracomment>message</extracomment>
            <translation>Projectbestand eindigt midden in een regel en is misschien onvolledig: %1</translation>
        </message>
        <message>
            <source>ERROR project file could not be deleted: %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT projectbestand kon niet verwijderd worden: %1</translation>
        </message>
        <message>
            <source>No manual found: put the manuals (PDF files) in %1</source>
            <extracomment>message</extracomment>
            <translation>Geen handleiding gevonden: zet de handleidingen (PDF-bestanden) in %1</translation>
        </message>
        <message>
            <source>Choose a manual in the list, then press Open manual</source>
            <extracomment>message</extracomment>
            <translation>Kies een handleiding in de lijst en druk dan op Handleiding openen</translation>
        </message>
        <message>
            <source>No program could open %1</source>
            <extracomment>message</extracomment>
            <translation>Geen programma kon %1 openen</translation>
        </message>
        <message>
            <source>ERROR Site Number must be a number value from 001 to 098</source>
            <extracomment>message</extracomment>
            <translation>FOUT sitenummer moet een getal van 001 tot 098 zijn</translation>
        </message>
        <message>
            <source>ERROR Site Number is in use. Enter a different site number</source>
            <extracomment>message</extracomment>
            <translation>FOUT sitenummer is in gebruik. Geef een ander sitenummer</translation>
        </message>
        <message>
            <source>ERROR Site Number must be a number value between 1 and 98</source>
            <extracomment>message</extracomment>
            <translation>FOUT sitenummer moet een getal tussen 1 en 98 zijn</translation>
        </message>
        <message>
            <source>Maximum of 15 dry rooms reached, room not added</source>
            <extracomment>message</extracomment>
            <translation>Maximum van 15 droge ruimten bereikt, ruimte niet toegevoegd</translation>
        </message>
        <message>
            <source>Room name empty, enter a room name</source>
            <extracomment>message</extracomment>
            <translation>Naam ruimte leeg, geef een naam</translation>
        </message>
        <message>
            <source>Room name exists, change name</source>
            <extracomment>message</extracomment>
            <translation>Naam ruimte bestaat al, wijzig de naam</translation>
        </message>
        <message>
            <source>Room flow is 0, set the room flow</source>
            <extracomment>message</extracomment>
            <translation>Debiet van de ruimte is 0, stel het debiet in</translation>
        </message>
        <message>
            <source>Room added</source>
            <extracomment>message</extracomment>
            <translation>Ruimte toegevoegd</translation>
        </message>
        <message>
            <source>Room deleted</source>
            <extracomment>message</extracomment>
            <translation>Ruimte verwijderd</translation>
        </message>
        <message>
            <source>First add a Room</source>
            <extracomment>message</extracomment>
            <translation>Voeg eerst een ruimte toe</translation>
        </message>
        <message>
            <source>Max refresh units reached</source>
            <extracomment>message</extracomment>
            <translation>Maximum aantal toevoerunits bereikt</translation>
        </message>
        <message>
            <source>press control panel button</source>
            <extracomment>message</extracomment>
            <translation>druk op de knop van het bedieningspaneel</translation>
        </message>
        <message>
            <source>ERROR device is not a refresh unit</source>
            <extracomment>message</extracomment>
            <translation>FOUT toestel is geen toevoerunit</translation>
        </message>
        <message>
            <source>ERROR product not for balanced ventilation, prod type : %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT product niet voor balansventilatie, producttype : %1</translation>
        </message>
        <message>
            <source>ERROR country code of the product not correct : %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT landcode van het product niet correct : %1</translation>
        </message>
        <message>
            <source>ERROR serial number already in use in room %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT serienummer al in gebruik in ruimte %1</translation>
        </message>
        <message>
            <source>ERROR serial number already in use</source>
            <extracomment>message</extracomment>
            <translation>FOUT serienummer al in gebruik</translation>
        </message>
        <message>
            <source>Serial Number not correct</source>
            <extracomment>message</extracomment>
            <translation>Serienummer niet correct</translation>
        </message>
        <message>
            <source>Valves room name empty, enter a room name</source>
            <extracomment>message</extracomment>
            <translation>Naam ventielruimte leeg, geef een naam</translation>
        </message>
        <message>
            <source>Valve room name exists, change name</source>
            <extracomment>message</extracomment>
            <translation>Naam ventielruimte bestaat al, wijzig de naam</translation>
        </message>
        <message>
            <source>Maximum number of valve rooms reached, room not added</source>
            <extracomment>message</extracomment>
            <translation>Maximum aantal ventielruimten bereikt, ruimte niet toegevoegd</translation>
        </message>
        <message>
            <source>Max valves reached</source>
            <extracomment>message</extracomment>
            <translation>Maximum aantal ventielen bereikt</translation>
        </message>
        <message>
            <source>No valve added: room flow too low, delete the room and add it again</source>
            <extracomment>message</extracomment>
            <translation>Geen ventiel toegevoegd: debiet te laag, verwijder de ruimte en voeg ze opnieuw toe</translation>
        </message>
        <message>
            <source>Select a valve room to delete</source>
            <extracomment>message</extracomment>
            <translation>Kies een ventielruimte om te verwijderen</translation>
        </message>
        <message>
            <source>Valve room deleted</source>
            <extracomment>message</extracomment>
            <translation>Ventielruimte verwijderd</translation>
        </message>
        <message>
            <source>%1 room</source>
            <extracomment>message</extracomment>
            <translation>%1 ruimte</translation>
        </message>
        <message>
            <source>%1 rooms</source>
            <extracomment>message</extracomment>
            <translation>%1 ruimten</translation>
        </message>
        <message>
            <source>Not checked: no flows measured yet</source>
            <extracomment>message</extracomment>
            <translation>Niet gecontroleerd: nog geen debieten gemeten</translation>
        </message>
        <message>
            <source>Balanced</source>
            <extracomment>message</extracomment>
            <translation>In balans</translation>
        </message>
        <message>
            <source>Out of balance</source>
            <extracomment>message</extracomment>
            <translation>Uit balans</translation>
        </message>
        <message>
            <source>Incomplete</source>
            <extracomment>message</extracomment>
            <translation>Onvolledig</translation>
        </message>
        <message>
            <source>: supply %1 m3/h, extraction %2 m3/h, difference %3 m3/h</source>
            <extracomment>message</extracomment>
            <translation>: toevoer %1 m3/h, afvoer %2 m3/h, verschil %3 m3/h</translation>
        </message>
        <message>
            <source> outside %1</source>
            <extracomment>message</extracomment>
            <translation> buiten %1</translation>
        </message>
        <message>
            <source>; no supply measured</source>
            <extracomment>message</extracomment>
            <translation>; geen toevoer gemeten</translation>
        </message>
        <message>
            <source>; no extraction measured</source>
            <extracomment>message</extracomment>
            <translation>; geen afvoer gemeten</translation>
        </message>
        <message>
            <source>; %1 outside %2</source>
            <extracomment>message</extracomment>
            <translation>; %1 buiten %2</translation>
        </message>
        <message>
            <source>; %1 not measured</source>
            <extracomment>message</extracomment>
            <translation>; %1 niet gemeten</translation>
        </message>
        <message>
            <source>; every room within %1</source>
            <extracomment>message</extracomment>
            <translation>; elke ruimte binnen %1</translation>
        </message>
        <message>
            <source>! outside</source>
            <extracomment>message</extracomment>
            <translation>! buiten</translation>
        </message>
        <message>
            <source>? not measured</source>
            <extracomment>message</extracomment>
            <translation>? niet gemeten</translation>
        </message>
        <message>
            <source>Flow &quot;%1&quot; is no number: type digits, with &quot;,&quot; or &quot;.&quot; for decimals</source>
            <extracomment>message</extracomment>
            <translation>Debiet &quot;%1&quot; is geen getal: typ cijfers, met &quot;,&quot; of &quot;.&quot; voor decimalen</translation>
        </message>
        <message>
            <source>Reportfile Missing %1</source>
            <extracomment>message</extracomment>
            <translation>Rapportbestand ontbreekt %1</translation>
        </message>
        <message>
            <source>Project name %1: can not be used as a file name, no report saved</source>
            <extracomment>message</extracomment>
            <translation>Projectnaam %1: kan niet als bestandsnaam gebruikt worden, geen rapport bewaard</translation>
        </message>
        <message>
            <source>Report template could not be read: %1</source>
            <extracomment>message</extracomment>
            <translation>Rapportsjabloon kon niet gelezen worden: %1</translation>
        </message>
        <message>
            <source>Report template lacks the objects: %1</source>
            <extracomment>message</extracomment>
            <translation>Rapportsjabloon mist de objecten: %1</translation>
        </message>
        <message>
            <source>Error Creating report %1</source>
            <extracomment>message</extracomment>
            <translation>Fout bij het maken van rapport %1</translation>
        </message>
        <message>
            <source>Error Creating report file  %1</source>
            <extracomment>message</extracomment>
            <translation>Fout bij het maken van rapportbestand  %1</translation>
        </message>
        <message>
            <source>Report saved: %1</source>
            <extracomment>message</extracomment>
            <translation>Rapport bewaard: %1</translation>
        </message>
        <message>
            <source>Do you want to delete the file %1?</source>
            <extracomment>message</extracomment>
            <translation>Wil je het bestand %1 verwijderen?</translation>
        </message>
        <message>
            <source>ERROR report file could not be deleted: %1</source>
            <extracomment>message</extracomment>
            <translation>FOUT rapportbestand kon niet verwijderd worden: %1</translation>
        </message>
        <message>
            <source>page %1 of %2</source>
            <extracomment>message</extracomment>
            <translation>pagina %1 van %2</translation>
        </message>
        <message>
            <source>Cannot create working folder %1</source>
            <extracomment>message</extracomment>
            <translation>Kan de werkmap %1 niet aanmaken</translation>
        </message>
        <message>
            <source>Cannot install report templates: %1</source>
            <extracomment>message</extracomment>
            <translation>Kan de rapportsjablonen niet installeren: %1</translation>
        </message>
        <message>
            <source>Do you want to save your changes?</source>
            <extracomment>message</extracomment>
            <translation>Wil je de wijzigingen opslaan?</translation>
        </message>
        <message>
            <source>Cannot save the simulated devices' memory to %1: check that its folder exists and can be written</source>
            <extracomment>message</extracomment>
            <translation>Kan het geheugen van de gesimuleerde toestellen niet bewaren in %1: controleer of de map bestaat en beschrijfbaar is</translation>
        </message>
        <message>
            <source>Cannot delete %1: delete it by hand before the next start</source>
            <extracomment>message</extracomment>
            <translation>Kan %1 niet verwijderen: verwijder het met de hand voor de volgende start</translation>
        </message>
        <message>
            <source>refresh unit</source>
            <extracomment>message</extracomment>
            <translation>toevoerunit</translation>
        </message>
        <message>
            <source>exhaust box</source>
            <extracomment>message</extracomment>
            <translation>afvoerbox</translation>
        </message>
        <message>
            <source>heating/cooling unit</source>
            <extracomment>message</extracomment>
            <translation>verwarmings-/koelunit</translation>
        </message>
        <message>
            <source>yes</source>
            <extracomment>message</extracomment>
            <translation>ja</translation>
        </message>
        <message>
            <source>no</source>
            <extracomment>message</extracomment>
            <translation>nee</translation>
        </message>
        <message>
            <source>pressed</source>
            <extracomment>message</extracomment>
            <translation>ingedrukt</translation>
        </message>
        <message>
            <source>fine-tuning</source>
            <extracomment>message</extracomment>
            <translation>inregelen</translation>
        </message>
        <message>
            <source>normal, %1</source>
            <extracomment>message</extracomment>
            <translation>normaal, %1</translation>
        </message>
        <message>
            <source>%1, type %2, %3 units</source>
            <extracomment>message</extracomment>
            <translation>%1, type %2, %3 units</translation>
        </message>
        <message>
            <source>off</source>
            <extracomment>message</extracomment>
            <translation>uit</translation>
        </message>
        <message>
            <source>heating %1</source>
            <extracomment>message</extracomment>
            <translation>verwarmen %1</translation>
        </message>
        <message>
            <source>cooling %1</source>
            <extracomment>message</extracomment>
            <translation>koelen %1</translation>
        </message>
        <message>
            <source>on</source>
            <extracomment>message</extracomment>
            <translation>aan</translation>
        </message>
        <message>
            <source>Button of %1 pressed</source>
            <extracomment>message</extracomment>
            <translation>Knop van %1 ingedrukt</translation>
        </message>
        <message>
            <source>Radio module unplugged</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule uitgetrokken</translation>
        </message>
        <message>
            <source>Radio module plugged in: the program reopens its port within a second</source>
            <extracomment>message</extracomment>
            <translation>Radiomodule ingestoken: het programma opent zijn poort binnen een seconde opnieuw</translation>
        </message>
        <message>
            <source>Cannot plug the radio module in: %1</source>
            <extracomment>message</extracomment>
            <translation>Kan de radiomodule niet insteken: %1</translation>
        </message>
        <message>
            <source>Every simulated device is back to its factory state</source>
            <extracomment>message</extracomment>
            <translation>Alle gesimuleerde toestellen staan terug op fabrieksinstellingen</translation>
        </message>
        <message>
            <source>Power on</source>
            <extracomment>message</extracomment>
            <translation>Stroom aan</translation>
        </message>
        <message>
            <source>%1 (now %2)</source>
            <extracomment>message</extracomment>
            <translation>%1 (nu %2)</translation>
        </message>
        <message>
            <source>Simulated radio module at %1. Select a device and press its button when the program asks for it.</source>
            <extracomment>message</extracomment>
            <translation>Gesimuleerde radiomodule op %1. Kies een toestel en druk op zijn knop wanneer het programma erom vraagt.</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>message</extracomment>
            <translation>onbekend</translation>
        </message>
        <message>
            <source>closed</source>
            <extracomment>message</extracomment>
            <translation>gesloten</translation>
        </message>
        <message>
            <source>opened</source>
            <extracomment>message</extracomment>
            <translation>open</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>message</extracomment>
            <translation>Nee</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>message</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Snapshot saved: %1</source>
            <extracomment>message</extracomment>
            <translation>Momentopname bewaard: %1</translation>
        </message>
        <message>
            <source>Do you want to delete the file?
%1</source>
            <extracomment>message</extracomment>
            <translation>Wil je het bestand verwijderen?
%1</translation>
        </message>
        <message>
            <source>Ventilation audit report</source>
            <extracomment>report</extracomment>
            <translation>Rapport ventilatie-audit</translation>
        </message>
        <message>
            <source>Date [Date]</source>
            <extracomment>report</extracomment>
            <translation>Datum [Date]</translation>
        </message>
        <message>
            <source>Project</source>
            <extracomment>report</extracomment>
            <translation>Project</translation>
        </message>
        <message>
            <source>Client</source>
            <extracomment>report</extracomment>
            <translation>Klant</translation>
        </message>
        <message>
            <source>Street</source>
            <extracomment>report</extracomment>
            <translation>Straat</translation>
        </message>
        <message>
            <source>No., postcode, city</source>
            <extracomment>report</extracomment>
            <translation>Nr., postcode, gemeente</translation>
        </message>
        <message>
            <source>EPB file number</source>
            <extracomment>report</extracomment>
            <translation>EPB-dossiernummer</translation>
        </message>
        <message>
            <source>Ventilation system</source>
            <extracomment>report</extracomment>
            <translation>Ventilatiesysteem</translation>
        </message>
        <message>
            <source>Installer</source>
            <extracomment>report</extracomment>
            <translation>Installateur</translation>
        </message>
        <message>
            <source>VAT number</source>
            <extracomment>report</extracomment>
            <translation>Btw-nummer</translation>
        </message>
        <message>
            <source>Measurement</source>
            <extracomment>report</extracomment>
            <translation>Meting</translation>
        </message>
        <message>
            <source>Auditor</source>
            <extracomment>report</extracomment>
            <translation>Auditor</translation>
        </message>
        <message>
            <source>Date of measurement</source>
            <extracomment>report</extracomment>
            <translation>Datum van meting</translation>
        </message>
        <message>
            <source>Instrument</source>
            <extracomment>report</extracomment>
            <translation>Meettoestel</translation>
        </message>
        <message>
            <source>Calibration date</source>
            <extracomment>report</extracomment>
            <translation>Kalibratiedatum</translation>
        </message>
        <message>
            <source>[Date]</source>
            <extracomment>report</extracomment>
            <translation>[Date]</translation>
        </message>
        <message>
            <source>Supply: refresh units</source>
            <extracomment>report</extracomment>
            <translation>Toevoer: toevoerunits</translation>
        </message>
        <message>
            <source>Room</source>
            <extracomment>report</extracomment>
            <translation>Ruimte</translation>
        </message>
        <message>
            <source>Reference</source>
            <extracomment>report</extracomment>
            <translation>Referentie</translation>
        </message>
        <message>
            <source>Q theoretical</source>
            <extracomment>report</extracomment>
            <translation>Q theoretisch</translation>
        </message>
        <message>
            <source>Q measured</source>
            <extracomment>report</extracomment>
            <translation>Q gemeten</translation>
        </message>
        <message>
            <source>Unit</source>
            <extracomment>report</extracomment>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Total measured supply</source>
            <extracomment>report</extracomment>
            <translation>Totaal gemeten toevoer</translation>
        </message>
        <message>
            <source>Extraction: valves</source>
            <extracomment>report</extracomment>
            <translation>Afvoer: ventielen</translation>
        </message>
        <message>
            <source>Valve</source>
            <extracomment>report</extracomment>
            <translation>Ventiel</translation>
        </message>
        <message>
            <source>Total measured extraction</source>
            <extracomment>report</extracomment>
            <translation>Totaal gemeten afvoer</translation>
        </message>
        <message>
            <source>Balance check</source>
            <extracomment>report</extracomment>
            <translation>Balanscontrole</translation>
        </message>
        <message>
            <source>Side</source>
            <extracomment>report</extracomment>
            <translation>Zijde</translation>
        </message>
        <message>
            <source>Deviation</source>
            <extracomment>report</extracomment>
            <translation>Afwijking</translation>
        </message>
        <message>
            <source>Check</source>
            <extracomment>report</extracomment>
            <translation>Controle</translation>
        </message>
        <message>
            <source>Supply</source>
            <extracomment>report</extracomment>
            <translation>Toevoer</translation>
        </message>
        <message>
            <source>Extraction</source>
            <extracomment>report</extracomment>
            <translation>Afvoer</translation>
        </message>
        <message>
            <source>Difference</source>
            <extracomment>report</extracomment>
            <translation>Verschil</translation>
        </message>
        <message>
            <source>Signature of the auditor</source>
            <extracomment>report</extracomment>
            <translation>Handtekening van de auditor</translation>
        </message>
        <message>
            <source>Place and date</source>
            <extracomment>report</extracomment>
            <translation>Plaats en datum</translation>
        </message>
        <message>
            <source>Page [Page#] of [TotalPages#]</source>
            <extracomment>report</extracomment>
            <translation>Pagina [Page#] van [TotalPages#]</translation>
        </message>
        <message>
            <source>Q theoretical
(m3/h)</source>
            <extracomment>report</extracomment>
            <translation>Q theoretisch
(m³/h)</translation>
        </message>
        <message>
            <source>Q measured
(m3/h)</source>
            <extracomment>report</extracomment>
            <translation>Q gemeten
(m³/h)</translation>
        </message>
        <message>
            <source>Serial number</source>
            <extracomment>report</extracomment>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>Exhaust boxes</source>
            <extracomment>report</extracomment>
            <translation>Afvoerboxen</translation>
        </message>
        <message>
            <source>Room served</source>
            <extracomment>report</extracomment>
            <translation>Bediende ruimte</translation>
        </message>
        <message>
            <source>Unit serial number</source>
            <extracomment>report</extracomment>
            <translation>Serienummer unit</translation>
        </message>
        <message>
            <source>%1 frames kept (at most %2), %3 shown</source>
            <extracomment>message</extracomment>
            <translation>%1 frames bewaard (hoogstens %2), %3 getoond</translation>
        </message>
        <message>
            <source>Polling %1 of %2 devices every %3 s; %4 samples kept (at most %5 per device)</source>
            <extracomment>message</extracomment>
            <translation>%1 van %2 toestellen bevraagd elke %3 s; %4 metingen bewaard (hoogstens %5 per toestel)</translation>
        </message>
        <message>
            <source>Stopped; %1 of %2 devices ticked; %3 samples kept (at most %4 per device)</source>
            <extracomment>message</extracomment>
            <translation>Gestopt; %1 van %2 toestellen aangevinkt; %3 metingen bewaard (hoogstens %4 per toestel)</translation>
        </message>
    </context>
</TS>
