<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_BE">
    <context>
        <name>Veltrix</name>
        <message>
            <source>Veltrix</source>
            <translation>Veltrix</translation>
        </message>
        <message>
            <source>project</source>
            <translation>projet</translation>
        </message>
        <message>
            <source>save</source>
            <translation>enregistrer</translation>
        </message>
        <message>
            <source>site filter</source>
            <translation>filtre site</translation>
        </message>
        <message>
            <source>Scan all</source>
            <translation>Tout scanner</translation>
        </message>
        <message>
            <source>Clear items</source>
            <translation>Vider la liste</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Tout effacer</translation>
        </message>
        <message>
            <source>total : </source>
            <translation>total : </translation>
        </message>
        <message>
            <source>m3/h</source>
            <translation>m³/h</translation>
        </message>
        <message>
            <source>valve : </source>
            <translation>bouches : </translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Réorganiser</translation>
        </message>
        <message>
            <source>Nimbal settings</source>
            <translation>Réglages Nimbal</translation>
        </message>
        <message>
            <source>products</source>
            <translation>appareils</translation>
        </message>
        <message>
            <source>Ventilation</source>
            <translation>Ventilation</translation>
        </message>
        <message>
            <source>Heating/Cooling</source>
            <translation>Chauffage/Refroidissement</translation>
        </message>
        <message>
            <source>USB Veltrix info</source>
            <translation>Infos USB Veltrix</translation>
        </message>
        <message>
            <source>Open communication window</source>
            <translation>Ouvrir la fenêtre de communication</translation>
        </message>
        <message>
            <source>Open ZRMU.01 wizzard</source>
            <translation>Ouvrir l'assistant ZRMU.01</translation>
        </message>
        <message>
            <source>Open simulator window</source>
            <translation>Ouvrir la fenêtre du simulateur</translation>
        </message>
        <message>
            <source>Current comport : </source>
            <translation>Port COM actuel : </translation>
        </message>
        <message>
            <source>N/A</source>
            <translation>n.d.</translation>
        </message>
        <message>
            <source>Comport status : </source>
            <translation>État du port COM : </translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Initialisation</translation>
        </message>
        <message>
            <source>Use delay in sending :</source>
            <translation>Délai à l'envoi :</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>bcca test</source>
            <translation>test BCCA</translation>
        </message>
        <message>
            <source>Release a device from its address</source>
            <translation>Libérer un appareil de son adresse</translation>
        </message>
        <message>
            <source>refresh unit UID</source>
            <translation>UID unité de pulsion</translation>
        </message>
        <message>
            <source>Disconnect refresh unit from Veltrix</source>
            <translation>Déconnecter l'unité de pulsion de Veltrix</translation>
        </message>
        <message>
            <source>exhaust box UID</source>
            <translation>UID caisson d'extraction</translation>
        </message>
        <message>
            <source>Disconnect exhaust box from Veltrix</source>
            <translation>Déconnecter le caisson d'extraction de Veltrix</translation>
        </message>
        <message>
            <source>H / C units</source>
            <translation>Unités C/R</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groupe</translation>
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
            <translation>s'applique à l'appareil choisi</translation>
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
            <translation>ARRÊT</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>applies to group</source>
            <translation>s'applique au groupe</translation>
        </message>
        <message>
            <source>communication info</source>
            <translation>infos de communication</translation>
        </message>
        <message>
            <source>Varia</source>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Send command</source>
            <translation>Envoyer la commande</translation>
        </message>
        <message>
            <source>set mode h</source>
            <translation>mode C</translation>
        </message>
        <message>
            <source>set mode c</source>
            <translation>mode R</translation>
        </message>
        <message>
            <source>SetGroupModeH</source>
            <translation>Groupe en chauffage</translation>
        </message>
        <message>
            <source>SetGroupModeC</source>
            <translation>Groupe en refroidissement</translation>
        </message>
        <message>
            <source>btnUpdateHCGrid</source>
            <translation>Actualiser le tableau C/R</translation>
        </message>
        <message>
            <source>updateHCFliedsFromGrid</source>
            <translation>Champs C/R depuis le tableau</translation>
        </message>
        <message>
            <source>Refresh units</source>
            <translation>Unités de pulsion</translation>
        </message>
        <message>
            <source>Exhoust boxes</source>
            <translation>Caissons d'extraction</translation>
        </message>
        <message>
            <source>Refresh unit</source>
            <translation>Unité de pulsion</translation>
        </message>
        <message>
            <source>Q nom</source>
            <translation>Q nom</translation>
        </message>
        <message>
            <source>Write Q nom</source>
            <translation>Écrire Q nom</translation>
        </message>
        <message>
            <source>BitBtn14</source>
            <translation>BitBtn14</translation>
        </message>
        <message>
            <source>Read Q nom</source>
            <translation>Lire Q nom</translation>
        </message>
        <message>
            <source>Start finetuning </source>
            <translation>Démarrer le réglage </translation>
        </message>
        <message>
            <source>Stop finetuning</source>
            <translation>Arrêter le réglage</translation>
        </message>
        <message>
            <source>Start all</source>
            <translation>Tout démarrer</translation>
        </message>
        <message>
            <source>Stop all</source>
            <translation>Tout arrêter</translation>
        </message>
        <message>
            <source>Restart device</source>
            <translation>Redémarrer l'appareil</translation>
        </message>
        <message>
            <source>Exhaust box</source>
            <translation>Caisson d'extraction</translation>
        </message>
        <message>
            <source>Box type</source>
            <translation>Type de caisson</translation>
        </message>
        <message>
            <source>Set Box Type</source>
            <translation>Régler le type de caisson</translation>
        </message>
        <message>
            <source>BitBtn18</source>
            <translation>BitBtn18</translation>
        </message>
        <message>
            <source>Read box type</source>
            <translation>Lire le type de caisson</translation>
        </message>
        <message>
            <source>REF unit &gt;&gt;&gt;&gt; EXH-box</source>
            <translation>Unité de pulsion &gt;&gt;&gt;&gt; caisson</translation>
        </message>
        <message>
            <source>Delete devices</source>
            <translation>Supprimer les appareils</translation>
        </message>
        <message>
            <source>Ends the wait of the command that runs</source>
            <translation>Met fin à l'attente de la commande en cours</translation>
        </message>
        <message>
            <source>Frame monitor</source>
            <translation>Moniteur de trames</translation>
        </message>
        <message>
            <source>Other </source>
            <translation>Autre </translation>
        </message>
        <message>
            <source>Set remote CO2 level</source>
            <translation>Régler le niveau de CO2 à distance</translation>
        </message>
        <message>
            <source>EEPROM place / data</source>
            <translation>Adresse / données EEPROM</translation>
        </message>
        <message>
            <source>btnWriteEEPROMViaUID</source>
            <translation>Écrire l'EEPROM via l'UID</translation>
        </message>
        <message>
            <source>UID</source>
            <translation>UID</translation>
        </message>
        <message>
            <source>Double click to empty</source>
            <translation>Double-cliquer pour vider</translation>
        </message>
        <message>
            <source>Set man vent time (hours)</source>
            <translation>Durée de ventilation manuelle (heures)</translation>
        </message>
        <message>
            <source>Set man vent time</source>
            <translation>Régler la ventilation manuelle</translation>
        </message>
        <message>
            <source>WriteEEPRMDATATOXPLACE</source>
            <translation>Écrire les données EEPROM</translation>
        </message>
        <message>
            <source>ReadEEPROMDATAFROMADDRESS</source>
            <translation>Lire les données EEPROM</translation>
        </message>
        <message>
            <source>Live plots</source>
            <translation>Graphiques en direct</translation>
        </message>
        <message>
            <source>Udate Grid</source>
            <translation>Actualiser le tableau</translation>
        </message>
        <message>
            <source>UPDATESGIDINFIELDSREF</source>
            <translation>SGI unité de pulsion dans les champs</translation>
        </message>
        <message>
            <source>UPDATESGIDINFIELDSEXH</source>
            <translation>SGI caisson dans les champs</translation>
        </message>
        <message>
            <source>Heating / Cooling</source>
            <translation>Chauffage / Refroidissement</translation>
        </message>
        <message>
            <source>Heating / Cooling units</source>
            <translation>Unités de chauffage / refroidissement</translation>
        </message>
        <message>
            <source>Not assigned to SGI</source>
            <translation>Non attribués à un SGI</translation>
        </message>
        <message>
            <source>Assigned to SGI</source>
            <translation>Attribués à un SGI</translation>
        </message>
        <message>
            <source>filter</source>
            <translation>filtre</translation>
        </message>
        <message>
            <source>serial number</source>
            <translation>numéro de série</translation>
        </message>
        <message>
            <source>site</source>
            <translation>site</translation>
        </message>
        <message>
            <source>group</source>
            <translation>groupe</translation>
        </message>
        <message>
            <source>id</source>
            <translation>id</translation>
        </message>
        <message>
            <source>Set SID</source>
            <translation>Régler le SID</translation>
        </message>
        <message>
            <source>Connect to S G I</source>
            <translation>Connecter au S G I</translation>
        </message>
        <message>
            <source>Disconnect from S G I</source>
            <translation>Déconnecter du S G I</translation>
        </message>
        <message>
            <source>SGI = SITE GROUP IDnr</source>
            <translation>SGI = SITE GROUPE IDnr</translation>
        </message>
        <message>
            <source>Site numbers in use</source>
            <translation>Numéros de site utilisés</translation>
        </message>
        <message>
            <source>scan</source>
            <translation>scanner</translation>
        </message>
        <message>
            <source>Update UID grid</source>
            <translation>Actualiser le tableau des UID</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrage</translation>
        </message>
        <message>
            <source>refresh units</source>
            <translation>unités de pulsion</translation>
        </message>
        <message>
            <source>exhaust boxes</source>
            <translation>caissons d'extraction</translation>
        </message>
        <message>
            <source>upload to products</source>
            <translation>envoi aux appareils</translation>
        </message>
        <message>
            <source>extraction valves</source>
            <translation>bouches d'extraction</translation>
        </message>
        <message>
            <source>finetuning + reporting</source>
            <translation>réglage + rapport</translation>
        </message>
        <message>
            <source>1) General information</source>
            <translation>1) Informations générales</translation>
        </message>
        <message>
            <source>2)  Start finetune mode</source>
            <translation>2)  Démarrer le mode réglage</translation>
        </message>
        <message>
            <source>3) Input data ref units</source>
            <translation>3) Mesures unités de pulsion</translation>
        </message>
        <message>
            <source>4) Input data valves</source>
            <translation>4) Mesures bouches</translation>
        </message>
        <message>
            <source>5) Stop finetune mode</source>
            <translation>5) Arrêter le mode réglage</translation>
        </message>
        <message>
            <source>6) Place id label</source>
            <translation>6) Coller l'étiquette ID</translation>
        </message>
        <message>
            <source>7) Reporting</source>
            <translation>7) Rapport</translation>
        </message>
        <message>
            <source>Auditor report</source>
            <translation>Rapport pour l'auditeur</translation>
        </message>
        <message>
            <source>Preview auditor report</source>
            <translation>Aperçu du rapport auditeur</translation>
        </message>
        <message>
            <source>Save  auditor report</source>
            <translation>Enregistrer le rapport  auditeur</translation>
        </message>
        <message>
            <source>Product report</source>
            <translation>Rapport des appareils</translation>
        </message>
        <message>
            <source>Preview product report</source>
            <translation>Aperçu du rapport des appareils</translation>
        </message>
        <message>
            <source>Save product report</source>
            <translation>Enregistrer le rapport des appareils</translation>
        </message>
        <message>
            <source>Saved Reports </source>
            <translation>Rapports enregistrés </translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Ouvrir le fichier</translation>
        </message>
        <message>
            <source>Delete file</source>
            <translation>Supprimer le fichier</translation>
        </message>
        <message>
            <source>Open in explorer</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Place the correct label on the exhaust box</source>
            <translation>Collez la bonne étiquette sur le caisson d'extraction</translation>
        </message>
        <message>
            <source>Puts every refresh unit of the product list back into normal mode; exhaust boxes are not touched.</source>
            <translation>Remet chaque unité de pulsion de la liste en mode normal ; les caissons d'extraction ne changent pas.</translation>
        </message>
        <message>
            <source>stop finetuning</source>
            <translation>arrêter le réglage</translation>
        </message>
        <message>
            <source>normal mode</source>
            <translation>mode normal</translation>
        </message>
        <message>
            <source>Units of the last run</source>
            <translation>Unités du dernier passage</translation>
        </message>
        <message>
            <source>Double click empties the log</source>
            <translation>Un double-clic vide le journal</translation>
        </message>
        <message>
            <source>Yellow fields to be filled in by auditor</source>
            <translation>Champs jaunes à remplir par l'auditeur</translation>
        </message>
        <message>
            <source>Qnom</source>
            <translation>Qnom</translation>
        </message>
        <message>
            <source>Q tot meas : </source>
            <translation>Q tot mesuré : </translation>
        </message>
        <message>
            <source>Valve 1 : </source>
            <translation>Bouche 1 : </translation>
        </message>
        <message>
            <source>Qnom : </source>
            <translation>Qnom : </translation>
        </message>
        <message>
            <source>Q mesured : </source>
            <translation>Q mesuré : </translation>
        </message>
        <message>
            <source>Valve 2 : </source>
            <translation>Bouche 2 : </translation>
        </message>
        <message>
            <source>Valve 3 : </source>
            <translation>Bouche 3 : </translation>
        </message>
        <message>
            <source>Valve 4 : </source>
            <translation>Bouche 4 : </translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Page &amp;précédente</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Page &amp;suivante</translation>
        </message>
        <message>
            <source>Refresh 1 ref :</source>
            <translation>Pulsion 1 réf :</translation>
        </message>
        <message>
            <source>Refresh 2 ref :</source>
            <translation>Pulsion 2 réf :</translation>
        </message>
        <message>
            <source>Refresh 3 ref :</source>
            <translation>Pulsion 3 réf :</translation>
        </message>
        <message>
            <source>Refresh 4 ref :</source>
            <translation>Pulsion 4 réf :</translation>
        </message>
        <message>
            <source>Puts every refresh unit of the product list into finetuning mode; exhaust boxes are not touched.</source>
            <translation>Met chaque unité de pulsion de la liste en mode réglage ; les caissons d'extraction ne changent pas.</translation>
        </message>
        <message>
            <source>start finetuning</source>
            <translation>démarrer le réglage</translation>
        </message>
        <message>
            <source>finetuning mode</source>
            <translation>mode réglage</translation>
        </message>
        <message>
            <source>Client information : </source>
            <translation>Informations client : </translation>
        </message>
        <message>
            <source>Name + Prename : </source>
            <translation>Nom + prénom : </translation>
        </message>
        <message>
            <source>Street : </source>
            <translation>Rue : </translation>
        </message>
        <message>
            <source>Post code : </source>
            <translation>Code postal : </translation>
        </message>
        <message>
            <source>Nr : </source>
            <translation>N° : </translation>
        </message>
        <message>
            <source>City : </source>
            <translation>Commune : </translation>
        </message>
        <message>
            <source>EPB-File : </source>
            <translation>Dossier PEB : </translation>
        </message>
        <message>
            <source>Ventilation system : </source>
            <translation>Système de ventilation : </translation>
        </message>
        <message>
            <source>Installer information : </source>
            <translation>Informations installateur : </translation>
        </message>
        <message>
            <source>VAT nr : </source>
            <translation>N° TVA : </translation>
        </message>
        <message>
            <source>Name auditor : </source>
            <translation>Nom de l'auditeur : </translation>
        </message>
        <message>
            <source>Date of measuring :</source>
            <translation>Date de la mesure :</translation>
        </message>
        <message>
            <source>Name of measuring tool : </source>
            <translation>Nom de l'appareil de mesure : </translation>
        </message>
        <message>
            <source>Calibration date of measuring tool : </source>
            <translation>Date d'étalonnage de l'appareil : </translation>
        </message>
        <message>
            <source>extraction piont Rooms</source>
            <translation>Pièces avec point d'extraction</translation>
        </message>
        <message>
            <source>Click + to add rooms</source>
            <translation>Cliquez sur + pour ajouter des pièces</translation>
        </message>
        <message>
            <source>Enter the room name</source>
            <translation>Entrez le nom de la pièce</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Next step</source>
            <translation>Étape suivante</translation>
        </message>
        <message>
            <source>Select room function by clicking on the picture</source>
            <translation>Choisissez la fonction de la pièce en cliquant sur l'image</translation>
        </message>
        <message>
            <source>kitchen</source>
            <translation>cuisine</translation>
        </message>
        <message>
            <source>open kitchen</source>
            <translation>cuisine ouverte</translation>
        </message>
        <message>
            <source>bathroom</source>
            <translation>salle de bains</translation>
        </message>
        <message>
            <source>washroom</source>
            <translation>buanderie</translation>
        </message>
        <message>
            <source>toilet</source>
            <translation>WC</translation>
        </message>
        <message>
            <source>previous step</source>
            <translation>étape précédente</translation>
        </message>
        <message>
            <source>Enter the room flow m3/h</source>
            <translation>Entrez le débit de la pièce en m³/h</translation>
        </message>
        <message>
            <source>Room name :</source>
            <translation>Nom de la pièce :</translation>
        </message>
        <message>
            <source>Room function : </source>
            <translation>Fonction de la pièce : </translation>
        </message>
        <message>
            <source>Theoretical flow : </source>
            <translation>Débit théorique : </translation>
        </message>
        <message>
            <source>Add valve</source>
            <translation>Ajouter une bouche</translation>
        </message>
        <message>
            <source>Valve 1</source>
            <translation>Bouche 1</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>supprimer</translation>
        </message>
        <message>
            <source>Valve 2</source>
            <translation>Bouche 2</translation>
        </message>
        <message>
            <source>Valve 3</source>
            <translation>Bouche 3</translation>
        </message>
        <message>
            <source>Valve 4</source>
            <translation>Bouche 4</translation>
        </message>
        <message>
            <source>Serial numbers of the products</source>
            <translation>Numéros de série des appareils</translation>
        </message>
        <message>
            <source>SNr : </source>
            <translation>N° série : </translation>
        </message>
        <message>
            <source>IDNr</source>
            <translation>N° ID</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Fill in RF data</source>
            <translation>Remplir les données RF</translation>
        </message>
        <message>
            <source>Press on the button &quot;Start&quot; to start the automatic configuration process of the Veltrix system</source>
            <translation>Appuyez sur le bouton &quot;Démarrage&quot; pour lancer la configuration automatique du système Veltrix</translation>
        </message>
        <message>
            <source>Runs again only the steps that failed or did not run</source>
            <translation>Relance uniquement les étapes qui ont échoué ou qui n'ont pas tourné</translation>
        </message>
        <message>
            <source>Retry failed</source>
            <translation>Relancer échecs</translation>
        </message>
        <message>
            <source>Asks every device whether it is coupled and holds its Q nom or type as the project says; a box's list cannot be read back</source>
            <translation>Demande à chaque appareil s'il est couplé et s'il a son Q nom ou son type comme le projet l'indique ; la liste d'un caisson ne peut pas être relue</translation>
        </message>
        <message>
            <source>Verify installation</source>
            <translation>Vérifier</translation>
        </message>
        <message>
            <source>Replaces the product chosen in the list by the device whose button is pressed next</source>
            <translation>Remplace l'appareil choisi dans la liste par l'appareil dont on appuie ensuite sur le bouton</translation>
        </message>
        <message>
            <source>Swap device</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Phases</source>
            <translation>Phases</translation>
        </message>
        <message>
            <source>Connect all</source>
            <translation>Tout connecter</translation>
        </message>
        <message>
            <source>connect all</source>
            <translation>tout connecter</translation>
        </message>
        <message>
            <source>Set Qnom</source>
            <translation>Régler Qnom</translation>
        </message>
        <message>
            <source>Set box type</source>
            <translation>Type de caisson</translation>
        </message>
        <message>
            <source>box type</source>
            <translation>type de caisson</translation>
        </message>
        <message>
            <source>Add ref units to box</source>
            <translation>Unités au caisson</translation>
        </message>
        <message>
            <source>box lists</source>
            <translation>listes caissons</translation>
        </message>
        <message>
            <source>Disconnect all</source>
            <translation>Tout déconnecter</translation>
        </message>
        <message>
            <source>WSGID</source>
            <translation>WSGID</translation>
        </message>
        <message>
            <source>Connect ref unit</source>
            <translation>Connecter l'unité de pulsion</translation>
        </message>
        <message>
            <source>Connect exhbox</source>
            <translation>Connecter le caisson</translation>
        </message>
        <message>
            <source>Set Qnom ref unit</source>
            <translation>Régler Qnom de l'unité</translation>
        </message>
        <message>
            <source>Set box type exhbox</source>
            <translation>Régler le type du caisson</translation>
        </message>
        <message>
            <source>Clear box list</source>
            <translation>Vider la liste du caisson</translation>
        </message>
        <message>
            <source>Add ref unit to box</source>
            <translation>Ajouter l'unité au caisson</translation>
        </message>
        <message>
            <source>Restart exhbox</source>
            <translation>Redémarrer le caisson</translation>
        </message>
        <message>
            <source>Finetuning mode</source>
            <translation>Mode réglage</translation>
        </message>
        <message>
            <source>Normal mode</source>
            <translation>Mode normal</translation>
        </message>
        <message>
            <source>Exhaust box(es)</source>
            <translation>Caisson(s) d'extraction</translation>
        </message>
        <message>
            <source>Click + to add exhaust box</source>
            <translation>Cliquez sur + pour ajouter un caisson</translation>
        </message>
        <message>
            <source>Press  short on the middle min (-) button to detect the Exhaustbox</source>
            <translation>Appuyez  brièvement sur le bouton moins (-) du milieu pour détecter le caisson</translation>
        </message>
        <message>
            <source>Serial Nr :</source>
            <translation>N° de série :</translation>
        </message>
        <message>
            <source>Mode : </source>
            <translation>Mode : </translation>
        </message>
        <message>
            <source>Software : </source>
            <translation>Logiciel : </translation>
        </message>
        <message>
            <source>Fan type : </source>
            <translation>Type de ventilateur : </translation>
        </message>
        <message>
            <source>Enter location : </source>
            <translation>Entrez l'emplacement : </translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>Find serial</source>
            <translation>Chercher le n° de série</translation>
        </message>
        <message>
            <source>Available rooms</source>
            <translation>Pièces disponibles</translation>
        </message>
        <message>
            <source>--&gt; Add --&gt;</source>
            <translation>--&gt; Ajouter --&gt;</translation>
        </message>
        <message>
            <source>&lt;-- delete &lt;--</source>
            <translation>&lt;-- Supprimer &lt;--</translation>
        </message>
        <message>
            <source>Roomlist of the exh box</source>
            <translation>Pièces du caisson</translation>
        </message>
        <message>
            <source>Exhaustbox info</source>
            <translation>Infos caisson</translation>
        </message>
        <message>
            <source>Location : </source>
            <translation>Emplacement : </translation>
        </message>
        <message>
            <source>Box :</source>
            <translation>Caisson :</translation>
        </message>
        <message>
            <source>total m3/h needed</source>
            <translation>total nécessaire m³/h</translation>
        </message>
        <message>
            <source>Boxtype suggested</source>
            <translation>Type de caisson proposé</translation>
        </message>
        <message>
            <source>Calculate m3/h needed</source>
            <translation>Calculer les m³/h nécessaires</translation>
        </message>
        <message>
            <source>Serial numbers of refresh units</source>
            <translation>Numéros de série des unités de pulsion</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Dry Rooms</source>
            <translation>Pièces sèches</translation>
        </message>
        <message>
            <source>Office</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>Play room</source>
            <translation>Salle de jeux</translation>
        </message>
        <message>
            <source>Living room</source>
            <translation>Séjour</translation>
        </message>
        <message>
            <source>Bed room</source>
            <translation>Chambre</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Autre</translation>
        </message>
        <message>
            <source>press on the control panel from the refresh unit to detect the serial number</source>
            <translation>appuyez sur le panneau de commande de l'unité de pulsion pour détecter le numéro de série</translation>
        </message>
        <message>
            <source>Room : </source>
            <translation>Pièce : </translation>
        </message>
        <message>
            <source>Country code :</source>
            <translation>Code pays :</translation>
        </message>
        <message>
            <source>Product type : </source>
            <translation>Type d'appareil : </translation>
        </message>
        <message>
            <source>Q max : </source>
            <translation>Q max : </translation>
        </message>
        <message>
            <source>cancel</source>
            <translation>annuler</translation>
        </message>
        <message>
            <source>Get Qmax</source>
            <translation>Lire Qmax</translation>
        </message>
        <message>
            <source>Read eeprom via uid</source>
            <translation>Lire l'EEPROM via l'UID</translation>
        </message>
        <message>
            <source>Add unit</source>
            <translation>Ajouter l'unité</translation>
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
            <translation>Projets</translation>
        </message>
        <message>
            <source>open</source>
            <translation>ouvrir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>New project</source>
            <translation>Nouveau projet</translation>
        </message>
        <message>
            <source>Enter the project name</source>
            <translation>Entrez le nom du projet</translation>
        </message>
        <message>
            <source>First available site number : </source>
            <translation>Premier numéro de site libre : </translation>
        </message>
        <message>
            <source>scanning for sitenumbers</source>
            <translation>rechercher les numéros de site</translation>
        </message>
        <message>
            <source>previous</source>
            <translation>précédent</translation>
        </message>
        <message>
            <source>Select country code</source>
            <translation>Choisissez le code pays</translation>
        </message>
        <message>
            <source>Belgium</source>
            <translation>Belgique</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <translation>Pays-Bas</translation>
        </message>
        <message>
            <source>Manuals</source>
            <translation>Manuels</translation>
        </message>
        <message>
            <source>Open manual</source>
            <translation>Ouvrir le manuel</translation>
        </message>
        <message>
            <source>Info about the software</source>
            <translation>Infos sur le logiciel</translation>
        </message>
        <message>
            <source>Software instruction video</source>
            <translation>Vidéo d'instruction du logiciel</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Radio module: not chosen</source>
            <translation>Module radio : non choisi</translation>
        </message>
        <message>
            <source>GroupNr</source>
            <translation>N° groupe</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>RoomTemp</source>
            <translation>Temp. pièce</translation>
        </message>
        <message>
            <source>WaterTemp</source>
            <translation>Temp. eau</translation>
        </message>
        <message>
            <source>FanSpeed</source>
            <translation>Vitesse vent.</translation>
        </message>
        <message>
            <source>2/4Pipe</source>
            <translation>2/4 tubes</translation>
        </message>
        <message>
            <source>Valve H</source>
            <translation>Vanne C</translation>
        </message>
        <message>
            <source>Valve C</source>
            <translation>Vanne F</translation>
        </message>
        <message>
            <source>device</source>
            <translation>appareil</translation>
        </message>
        <message>
            <source>kind</source>
            <translation>type</translation>
        </message>
        <message>
            <source>address</source>
            <translation>adresse</translation>
        </message>
        <message>
            <source>coupling</source>
            <translation>couplage</translation>
        </message>
        <message>
            <source>box clear</source>
            <translation>vider caisson</translation>
        </message>
        <message>
            <source>box list adds</source>
            <translation>ajouts liste caisson</translation>
        </message>
        <message>
            <source>box restart</source>
            <translation>redémarrer caisson</translation>
        </message>
        <message>
            <source>country code</source>
            <translation>code pays</translation>
        </message>
        <message>
            <source>message</source>
            <translation>message</translation>
        </message>
        <message>
            <source>Manual command</source>
            <translation>Commande manuelle</translation>
        </message>
        <message>
            <source>Command to send</source>
            <translation>Commande à envoyer</translation>
        </message>
        <message>
            <source>Q nom read</source>
            <translation>Q nom lu</translation>
        </message>
        <message>
            <source>Box type read</source>
            <translation>Type de caisson lu</translation>
        </message>
        <message>
            <source>EEPROM data</source>
            <translation>Données EEPROM</translation>
        </message>
        <message>
            <source>couple</source>
            <translation>coupler</translation>
        </message>
        <message>
            <source>Valve 1 :  name</source>
            <translation>Bouche 1 :  nom</translation>
        </message>
        <message>
            <source>Valve 2 :  name</source>
            <translation>Bouche 2 :  nom</translation>
        </message>
        <message>
            <source>Valve 3 :  name</source>
            <translation>Bouche 3 :  nom</translation>
        </message>
        <message>
            <source>Valve 4 :  name</source>
            <translation>Bouche 4 :  nom</translation>
        </message>
        <message>
            <source>Refresh 1 ref : name</source>
            <translation>Pulsion 1 réf : nom</translation>
        </message>
        <message>
            <source>Refresh 2 ref : name</source>
            <translation>Pulsion 2 réf : nom</translation>
        </message>
        <message>
            <source>Refresh 3 ref : name</source>
            <translation>Pulsion 3 réf : nom</translation>
        </message>
        <message>
            <source>Refresh 4 ref : name</source>
            <translation>Pulsion 4 réf : nom</translation>
        </message>
        <message>
            <source>Upload state of each device</source>
            <translation>État de l'envoi par appareil</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Communication box</source>
            <translation>Communication</translation>
        </message>
        <message>
            <source>Comport list</source>
            <translation>Liste des ports COM</translation>
        </message>
        <message>
            <source>Use selected port</source>
            <translation>Utiliser le port choisi</translation>
        </message>
        <message>
            <source>RS232 settings</source>
            <translation>Réglages RS232</translation>
        </message>
        <message>
            <source>Comport</source>
            <translation>Port COM</translation>
        </message>
        <message>
            <source>Baudrate</source>
            <translation>Débit en bauds</translation>
        </message>
        <message>
            <source>Databits</source>
            <translation>Bits de données</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>Parité</translation>
        </message>
        <message>
            <source>Stopbits</source>
            <translation>Bits d'arrêt</translation>
        </message>
        <message>
            <source>Open Com</source>
            <translation>Ouvrir COM</translation>
        </message>
        <message>
            <source>Close com</source>
            <translation>Fermer COM</translation>
        </message>
        <message>
            <source>device management</source>
            <translation>gestionnaire de périphériques</translation>
        </message>
        <message>
            <source>Open wizzard</source>
            <translation>Ouvrir l'assistant</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Communication info</source>
            <translation>Infos de communication</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Vider le journal</translation>
        </message>
        <message>
            <source>Comprort status : </source>
            <translation>État du port COM : </translation>
        </message>
        <message>
            <source>Enter manual command : </source>
            <translation>Commande manuelle : </translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>version on the web</source>
            <translation>version sur le web</translation>
        </message>
        <message>
            <source>new program</source>
            <translation>nouveau programme</translation>
        </message>
        <message>
            <source>this program</source>
            <translation>ce programme</translation>
        </message>
        <message>
            <source>Download full installation file</source>
            <translation>Télécharger le fichier d'installation complet</translation>
        </message>
        <message>
            <source>Update software</source>
            <translation>Mettre à jour le logiciel</translation>
        </message>
        <message>
            <source>First time run</source>
            <translation>Premier démarrage</translation>
        </message>
        <message>
            <source>Step 1</source>
            <translation>Étape 1</translation>
        </message>
        <message>
            <source>Step 2</source>
            <translation>Étape 2</translation>
        </message>
        <message>
            <source>Step3</source>
            <translation>Étape 3</translation>
        </message>
        <message>
            <source>The ZRMU.01 will appear in the list below</source>
            <translation>Le ZRMU.01 apparaîtra dans la liste ci-dessous</translation>
        </message>
        <message>
            <source>Save and exit</source>
            <translation>Enregistrer et quitter</translation>
        </message>
        <message>
            <source>exit</source>
            <translation>quitter</translation>
        </message>
        <message>
            <source>The PC will install the driver software automatically. This can take several minutes. When this is not working automatically you can press the button &quot;Start manual installation&quot;.</source>
            <translation>Le PC installe le pilote automatiquement. Cela peut prendre quelques minutes. Si cela ne fonctionne pas automatiquement, appuyez sur le bouton &quot;Lancer l'installation manuelle&quot;.</translation>
        </message>
        <message>
            <source>Start manual installation</source>
            <translation>Lancer l'installation manuelle</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Connect the ZRMU.001 to the PC and click on the button &quot;Next&quot;</source>
            <translation>Branchez le ZRMU.001 sur le PC et cliquez sur le bouton &quot;Suivant&quot;</translation>
        </message>
        <message>
            <source>BCCA TEST</source>
            <translation>TEST BCCA</translation>
        </message>
        <message>
            <source>Welcome</source>
            <translation>Bienvenue</translation>
        </message>
        <message>
            <source>Overview</source>
            <translation>Vue d'ensemble</translation>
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
            <translation>Détails</translation>
        </message>
        <message>
            <source>Save Test</source>
            <translation>Enregistrer le test</translation>
        </message>
        <message>
            <source>Filename</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Info refresh units</source>
            <translation>Infos unités de pulsion</translation>
        </message>
        <message>
            <source>Info exhaust boxes</source>
            <translation>Infos caissons d'extraction</translation>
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
            <translation>aucun</translation>
        </message>
        <message>
            <source>Totaal</source>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>Read status  / UID</source>
            <translation>Lire l'état  / UID</translation>
        </message>
        <message>
            <source>Execute test</source>
            <translation>Exécuter le test</translation>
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
            <translation>GROUPE</translation>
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
            <translation>Mode DIP</translation>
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
            <translation>État du clapet d'air</translation>
        </message>
        <message>
            <source>[opened / closed]</source>
            <translation>[ouvert / fermé]</translation>
        </message>
        <message>
            <source>Filterreset</source>
            <translation>Filterreset</translation>
        </message>
        <message>
            <source>[yes / no]</source>
            <translation>[oui / non]</translation>
        </message>
        <message>
            <source>Vorstbeveiliging</source>
            <translation>Vorstbeveiliging</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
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
            <translation>exécuter le test</translation>
        </message>
        <message>
            <source>Read Q nom / serial numbers / status</source>
            <translation>Lire Q nom / numéros de série / état</translation>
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
            <translation>mode</translation>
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
            <translation>Aperçu du rapport</translation>
        </message>
        <message>
            <source>The report can not be shown</source>
            <translation>Le rapport ne peut pas être affiché</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom &amp;avant</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom a&amp;rrière</translation>
        </message>
        <message>
            <source>Fit width</source>
            <translation>A&amp;juster à la largeur</translation>
        </message>
        <message>
            <source>No printer available</source>
            <translation>Aucune imprimante disponible</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Enregistrer en P&amp;DF</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>all kinds</source>
            <translation>tous les types</translation>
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
            <translation>Commande</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>CSV file</source>
            <translation>Fichier CSV</translation>
        </message>
        <message>
            <source>Choose the CSV file</source>
            <translation>Choisissez le fichier CSV</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Exporter en CSV</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Dir</source>
            <translation>Sens</translation>
        </message>
        <message>
            <source>Id</source>
            <translation>Id</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>RTT ms</source>
            <translation>RTT ms</translation>
        </message>
        <message>
            <source>Pair</source>
            <translation>Paire</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Trame</translation>
        </message>
        <message>
            <source>Devices heard (tick to follow)</source>
            <translation>Appareils entendus (cocher pour suivre)</translation>
        </message>
        <message>
            <source>Every</source>
            <translation>Toutes les</translation>
        </message>
        <message>
            <source>Seconds between two polling rounds, 1 to 3600; arrow keys or the wheel step it</source>
            <translation>Secondes entre deux tours d'interrogation, de 1 à 3600 ; flèches ou molette pour changer</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Flow (m3/h)</source>
            <translation>Débit (m³/h)</translation>
        </message>
        <message>
            <source>CO2 (ppm)</source>
            <translation>CO2 (ppm)</translation>
        </message>
        <message>
            <source>Relative humidity (%)</source>
            <translation>Humidité relative (%)</translation>
        </message>
        <message>
            <source>Temperature (°C)</source>
            <translation>Température (°C)</translation>
        </message>
        <message>
            <source>Simulator</source>
            <translation>Simulateur</translation>
        </message>
        <message>
            <source>The simulated radio module is unplugged.</source>
            <translation>Le module radio simulé est débranché.</translation>
        </message>
        <message>
            <source>Pull the radio module out: the program loses its port</source>
            <translation>Débrancher le module radio : le programme perd son port</translation>
        </message>
        <message>
            <source>Unplug</source>
            <translation>Débrancher</translation>
        </message>
        <message>
            <source>Put the radio module back: the program can open its port again</source>
            <translation>Rebrancher le module radio : le programme peut rouvrir son port</translation>
        </message>
        <message>
            <source>Plug</source>
            <translation>Brancher</translation>
        </message>
        <message>
            <source>Press button</source>
            <translation>Appuyer sur le bouton</translation>
        </message>
        <message>
            <source>Power off</source>
            <translation>Couper le courant</translation>
        </message>
        <message>
            <source>Put every simulated device back to its factory state and forget its saved memory</source>
            <translation>Remettre chaque appareil simulé à l'état d'usine et oublier sa mémoire enregistrée</translation>
        </message>
        <message>
            <source>Reset devices</source>
            <translation>Réinitialiser les appareils</translation>
        </message>
        <message>
            <source>Coupled</source>
            <translation>Couplé</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Bouton</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Alimentation</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>No web site for updates is set: add host=https://... under [update] in %1</source>
            <extracomment>message</extracomment>
            <translation>Aucun site web de mise à jour défini : ajoutez host=https://... sous [update] dans %1</translation>
        </message>
        <message>
            <source>There is a new version avaialbe on the internet, do you want to download the new version?</source>
            <extracomment>message</extracomment>
            <translation>Une nouvelle version est disponible sur internet, voulez-vous la télécharger ?</translation>
        </message>
        <message>
            <source>Udate Avaialbe!</source>
            <extracomment>message</extracomment>
            <translation>Mise à jour disponible !</translation>
        </message>
        <message>
            <source>There is no new version found!!! Do you want to download the current version from the internet?</source>
            <extracomment>message</extracomment>
            <translation>Aucune nouvelle version trouvée !!! Voulez-vous télécharger la version actuelle depuis internet ?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <extracomment>message</extracomment>
            <translation>Attention !</translation>
        </message>
        <message>
            <source>Update complete, do you want to restart?</source>
            <extracomment>message</extracomment>
            <translation>Mise à jour terminée, voulez-vous redémarrer ?</translation>
        </message>
        <message>
            <source>Attention</source>
            <extracomment>message</extracomment>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Can't perform the following file operation: Open</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'effectuer l'opération sur le fichier : Ouvrir</translation>
        </message>
        <message>
            <source>File Error</source>
            <extracomment>message</extracomment>
            <translation>Erreur de fichier</translation>
        </message>
        <message>
            <source>Set Q nom</source>
            <extracomment>message</extracomment>
            <translation>Régler Q nom</translation>
        </message>
        <message>
            <source>Add ref units to boxes</source>
            <extracomment>message</extracomment>
            <translation>Ajouter les unités de pulsion aux caissons</translation>
        </message>
        <message>
            <source>Retry failed, %1</source>
            <extracomment>message</extracomment>
            <translation>Relancer échecs, %1</translation>
        </message>
        <message>
            <source>Step %1 of 4, %2</source>
            <extracomment>message</extracomment>
            <translation>Étape %1 sur 4, %2</translation>
        </message>
        <message>
            <source>Radio module not connected! %1</source>
            <extracomment>message</extracomment>
            <translation>Module radio non connecté ! %1</translation>
        </message>
        <message>
            <source>, %1 failed</source>
            <extracomment>message</extracomment>
            <translation>, %1 en échec</translation>
        </message>
        <message>
            <source>%1: no devices</source>
            <extracomment>message</extracomment>
            <translation>%1 : aucun appareil</translation>
        </message>
        <message>
            <source>%1: %2 of %3 devices done</source>
            <extracomment>message</extracomment>
            <translation>%1 : %2 appareils sur %3 terminés</translation>
        </message>
        <message>
            <source>%1: device %2 of %3, %4</source>
            <extracomment>message</extracomment>
            <translation>%1 : appareil %2 sur %3, %4</translation>
        </message>
        <message>
            <source>The radio module is not connected: no command will reach the devices</source>
            <extracomment>message</extracomment>
            <translation>Le module radio n'est pas connecté : aucune commande n'atteindra les appareils</translation>
        </message>
        <message>
            <source>There are no rooms assigned to exhaustbox %1 !!! do you want to continue?</source>
            <extracomment>message</extracomment>
            <translation>Aucune pièce n'est attribuée au caisson d'extraction %1 !!! voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>Attention0</source>
            <extracomment>message</extracomment>
            <translation>Attention</translation>
        </message>
        <message>
            <source>There are no rooms assigned to an exhaustbox!!!</source>
            <extracomment>message</extracomment>
            <translation>Aucune pièce n'est attribuée à un caisson d'extraction !!!</translation>
        </message>
        <message>
            <source>The RF log cannot be saved under the project name %1</source>
            <extracomment>message</extracomment>
            <translation>Le journal RF ne peut pas être enregistré sous le nom de projet %1</translation>
        </message>
        <message>
            <source>Could not write the RF log file %1</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'écrire le fichier journal RF %1</translation>
        </message>
        <message>
            <source>Exhaust needs 5 seconds after clear</source>
            <extracomment>message</extracomment>
            <translation>Le caisson d'extraction a besoin de 5 secondes après l'effacement</translation>
        </message>
        <message>
            <source>Exhaust timeout ok</source>
            <extracomment>message</extracomment>
            <translation>Attente du caisson d'extraction ok</translation>
        </message>
        <message>
            <source>Attention device alreaddy exists in list</source>
            <extracomment>message</extracomment>
            <translation>Attention : l'appareil est déjà dans la liste</translation>
        </message>
        <message>
            <source>ERROR list full</source>
            <extracomment>message</extracomment>
            <translation>ERREUR liste pleine</translation>
        </message>
        <message>
            <source>READ eeprom via uid OK</source>
            <extracomment>message</extracomment>
            <translation>LECTURE eeprom via uid OK</translation>
        </message>
        <message>
            <source>Choose the device to swap in the product list first</source>
            <extracomment>message</extracomment>
            <translation>Choisissez d'abord l'appareil à remplacer dans la liste des appareils</translation>
        </message>
        <message>
            <source>press the button of the new device</source>
            <extracomment>message</extracomment>
            <translation>appuyez sur le bouton du nouvel appareil</translation>
        </message>
        <message>
            <source>Device %1 swapped for %2: press &quot;Retry failed&quot; to set it up</source>
            <extracomment>message</extracomment>
            <translation>Appareil %1 remplacé par %2 : appuyez sur « Relancer échecs » pour le configurer</translation>
        </message>
        <message>
            <source>The upload state file could not be read, every step shows as not run: %1</source>
            <extracomment>message</extracomment>
            <translation>Le fichier d'état du transfert n'a pas pu être lu, chaque étape est indiquée non exécutée : %1</translation>
        </message>
        <message>
            <source>Could not write the upload state file %1</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'écrire le fichier d'état du transfert %1</translation>
        </message>
        <message>
            <source>Nothing to retry: every step of every device is OK</source>
            <extracomment>message</extracomment>
            <translation>Rien à relancer : chaque étape de chaque appareil est OK</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>message</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>failed</source>
            <extracomment>message</extracomment>
            <translation>échec</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>message</extracomment>
            <translation>en cours</translation>
        </message>
        <message>
            <source>not run</source>
            <extracomment>message</extracomment>
            <translation>non exécuté</translation>
        </message>
        <message>
            <source>, stale</source>
            <extracomment>message</extracomment>
            <translation>, périmé</translation>
        </message>
        <message>
            <source>box</source>
            <extracomment>message</extracomment>
            <translation>caisson</translation>
        </message>
        <message>
            <source>unit</source>
            <extracomment>message</extracomment>
            <translation>unité</translation>
        </message>
        <message>
            <source>user pressed stop</source>
            <extracomment>message</extracomment>
            <translation>l'utilisateur a appuyé sur arrêt</translation>
        </message>
        <message>
            <source>AirvalveStat</source>
            <extracomment>message</extracomment>
            <translation>État clapet</translation>
        </message>
        <message>
            <source>OutsideAir</source>
            <extracomment>message</extracomment>
            <translation>Air extérieur</translation>
        </message>
        <message>
            <source>AvgWaterTemp</source>
            <extracomment>message</extracomment>
            <translation>Temp. eau moy.</translation>
        </message>
        <message>
            <source>CO2Level</source>
            <extracomment>message</extracomment>
            <translation>Niveau CO2</translation>
        </message>
        <message>
            <source>UseRemoteCO2Level</source>
            <extracomment>message</extracomment>
            <translation>CO2 à distance</translation>
        </message>
        <message>
            <source>FilterToBeCleaned</source>
            <extracomment>message</extracomment>
            <translation>Filtre à nettoyer</translation>
        </message>
        <message>
            <source>ErrorMessage</source>
            <extracomment>message</extracomment>
            <translation>Message d'erreur</translation>
        </message>
        <message>
            <source>FrostProtectionActive</source>
            <extracomment>message</extracomment>
            <translation>Protection antigel</translation>
        </message>
        <message>
            <source>MaxM3H</source>
            <extracomment>message</extracomment>
            <translation>Max M3H</translation>
        </message>
        <message>
            <source>M3HforRH</source>
            <extracomment>message</extracomment>
            <translation>M3H pour HR</translation>
        </message>
        <message>
            <source>AliveTime</source>
            <extracomment>message</extracomment>
            <translation>Temps de vie</translation>
        </message>
        <message>
            <source>DIPmode</source>
            <extracomment>message</extracomment>
            <translation>Mode DIP</translation>
        </message>
        <message>
            <source>fAverageRH</source>
            <extracomment>message</extracomment>
            <translation>HR moy.</translation>
        </message>
        <message>
            <source>MinM3HCap</source>
            <extracomment>message</extracomment>
            <translation>Cap. min M3H</translation>
        </message>
        <message>
            <source>M3HRF</source>
            <extracomment>message</extracomment>
            <translation>M3HRF</translation>
        </message>
        <message>
            <source>OverCAP</source>
            <extracomment>message</extracomment>
            <translation>Surcapacité</translation>
        </message>
        <message>
            <source>AirTemp</source>
            <extracomment>message</extracomment>
            <translation>Temp. air</translation>
        </message>
        <message>
            <source>Scan %1</source>
            <extracomment>message</extracomment>
            <translation>Scan %1</translation>
        </message>
        <message>
            <source>nr</source>
            <extracomment>message</extracomment>
            <translation>n°</translation>
        </message>
        <message>
            <source>Scan</source>
            <extracomment>message</extracomment>
            <translation>Scanner</translation>
        </message>
        <message>
            <source>Scanning</source>
            <extracomment>message</extracomment>
            <translation>Scan en cours</translation>
        </message>
        <message>
            <source>Nothing was sent: no radio module is connected</source>
            <extracomment>message</extracomment>
            <translation>Rien n'a été envoyé : aucun module radio connecté</translation>
        </message>
        <message>
            <source>'%1' is not a valid integer value</source>
            <extracomment>message</extracomment>
            <translation>'%1' n'est pas un nombre entier valide</translation>
        </message>
        <message>
            <source>command send</source>
            <extracomment>message</extracomment>
            <translation>commande envoyée</translation>
        </message>
        <message>
            <source>The interval is a number of seconds from %1 to %2</source>
            <extracomment>message</extracomment>
            <translation>L'intervalle est un nombre de secondes de %1 à %2</translation>
        </message>
        <message>
            <source>Tick the devices to follow first</source>
            <extracomment>message</extracomment>
            <translation>Cochez d'abord les appareils à suivre</translation>
        </message>
        <message>
            <source>Export: no file name given</source>
            <extracomment>message</extracomment>
            <translation>Export : aucun nom de fichier donné</translation>
        </message>
        <message>
            <source>Written to %1</source>
            <extracomment>message</extracomment>
            <translation>Écrit dans %1</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'écrire %1 : %2</translation>
        </message>
        <message>
            <source>Polling %1 of %2 devices every %3 s</source>
            <extracomment>message</extracomment>
            <translation>Interrogation de %1 sur %2 appareils toutes les %3 s</translation>
        </message>
        <message>
            <source>Stopped; %1 of %2 devices ticked</source>
            <extracomment>message</extracomment>
            <translation>Arrêté ; %1 sur %2 appareils cochés</translation>
        </message>
        <message>
            <source>; %1 samples kept (at most %2 per device)</source>
            <extracomment>message</extracomment>
            <translation> ; %1 mesures gardées (au plus %2 par appareil)</translation>
        </message>
        <message>
            <source>; %1 rounds waited for another console command</source>
            <extracomment>message</extracomment>
            <translation> ; %1 tours ont attendu une autre commande de la console</translation>
        </message>
        <message>
            <source>Q nom value not ok</source>
            <extracomment>message</extracomment>
            <translation>Valeur Q nom incorrecte</translation>
        </message>
        <message>
            <source>Q nom &gt; max</source>
            <extracomment>message</extracomment>
            <translation>Q nom &gt; max</translation>
        </message>
        <message>
            <source>ERROR Memory FULL</source>
            <extracomment>message</extracomment>
            <translation>ERREUR mémoire PLEINE</translation>
        </message>
        <message>
            <source>Memory FULL</source>
            <extracomment>message</extracomment>
            <translation>Mémoire PLEINE</translation>
        </message>
        <message>
            <source>ERROR Device ID found in memory, cant add same ID</source>
            <extracomment>message</extracomment>
            <translation>ERREUR ID d'appareil déjà en mémoire, impossible d'ajouter le même ID</translation>
        </message>
        <message>
            <source>Device ID found in memory, cant add same ID</source>
            <extracomment>message</extracomment>
            <translation>ID d'appareil déjà en mémoire, impossible d'ajouter le même ID</translation>
        </message>
        <message>
            <source>are you sure you want to delete devices in the box?</source>
            <extracomment>message</extracomment>
            <translation>voulez-vous vraiment supprimer les appareils du caisson ?</translation>
        </message>
        <message>
            <source>Man Vent Time not OK, 1 2 4 8</source>
            <extracomment>message</extracomment>
            <translation>Durée de ventilation manuelle incorrecte : 1 2 4 8</translation>
        </message>
        <message>
            <source>read boxtype OK</source>
            <extracomment>message</extracomment>
            <translation>type de caisson lu OK</translation>
        </message>
        <message>
            <source>Q nom read OK</source>
            <extracomment>message</extracomment>
            <translation>Q nom lu OK</translation>
        </message>
        <message>
            <source>The radio module's port does not answer: %1</source>
            <extracomment>message</extracomment>
            <translation>Le port du module radio ne répond pas : %1</translation>
        </message>
        <message>
            <source>Radio module back on %1, link reopened</source>
            <extracomment>message</extracomment>
            <translation>Module radio de retour sur %1, liaison rouverte</translation>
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
            <translation>Module radio : connecté</translation>
        </message>
        <message>
            <source>Radio module: lost</source>
            <extracomment>message</extracomment>
            <translation>Module radio : connexion perdue</translation>
        </message>
        <message>
            <source>Radio module: not connected</source>
            <extracomment>message</extracomment>
            <translation>Module radio : non connecté</translation>
        </message>
        <message>
            <source>Error : %1</source>
            <extracomment>message</extracomment>
            <translation>Erreur : %1</translation>
        </message>
        <message>
            <source>Radio module lost: %1</source>
            <extracomment>message</extracomment>
            <translation>Module radio perdu : %1</translation>
        </message>
        <message>
            <source>No comport selected!
First select an comport!</source>
            <extracomment>message</extracomment>
            <translation>Aucun port COM choisi !
Choisissez d'abord un port COM !</translation>
        </message>
        <message>
            <source>Attention!!!</source>
            <extracomment>message</extracomment>
            <translation>Attention !!!</translation>
        </message>
        <message>
            <source>Cannot write %1: the comport is not changed</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'écrire %1 : le port COM n'est pas changé</translation>
        </message>
        <message>
            <source>Comport opened.
RS232 settings are changed!</source>
            <extracomment>message</extracomment>
            <translation>Port COM ouvert.
Les réglages RS232 ont été modifiés !</translation>
        </message>
        <message>
            <source>Could not open selected communicationport!
Select a different comport!</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'ouvrir le port COM choisi !
Choisissez un autre port COM !</translation>
        </message>
        <message>
            <source>Cannot write %1</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'écrire %1</translation>
        </message>
        <message>
            <source>Do you want to close the current connection to the ZRM.001 comport??</source>
            <extracomment>message</extracomment>
            <translation>Voulez-vous fermer la connexion actuelle au port COM du ZRM.001 ??</translation>
        </message>
        <message>
            <source>sent</source>
            <extracomment>message</extracomment>
            <translation>envoyé</translation>
        </message>
        <message>
            <source>received</source>
            <extracomment>message</extracomment>
            <translation>reçu</translation>
        </message>
        <message>
            <source>answers #%1</source>
            <extracomment>message</extracomment>
            <translation>répond à #%1</translation>
        </message>
        <message>
            <source>answered by #%1</source>
            <extracomment>message</extracomment>
            <translation>répondu par #%1</translation>
        </message>
        <message>
            <source>Box reported %1 m3/h; the upload sets it to %2 m3/h</source>
            <extracomment>message</extracomment>
            <translation>Le caisson indiquait %1 m3/h ; le transfert le règle à %2 m3/h</translation>
        </message>
        <message>
            <source>press min (-) button on the exhoust box</source>
            <extracomment>message</extracomment>
            <translation>appuyez sur le bouton moins (-) du caisson d'extraction</translation>
        </message>
        <message>
            <source>Serial number found</source>
            <extracomment>message</extracomment>
            <translation>Numéro de série trouvé</translation>
        </message>
        <message>
            <source>ERROR device is not an Exhoust box</source>
            <extracomment>message</extracomment>
            <translation>ERREUR l'appareil n'est pas un caisson d'extraction</translation>
        </message>
        <message>
            <source>ERROR product not set to correct mode (5,6,7) : %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR produit pas dans le bon mode (5,6,7) : %1</translation>
        </message>
        <message>
            <source>ERROR serial number not found</source>
            <extracomment>message</extracomment>
            <translation>ERREUR numéro de série introuvable</translation>
        </message>
        <message>
            <source>ERROR serial number empty</source>
            <extracomment>message</extracomment>
            <translation>ERREUR numéro de série vide</translation>
        </message>
        <message>
            <source>Enter a location name</source>
            <extracomment>message</extracomment>
            <translation>Entrez un nom d'emplacement</translation>
        </message>
        <message>
            <source>ERROR serial number already in use! Box not added!</source>
            <extracomment>message</extracomment>
            <translation>ERREUR numéro de série déjà utilisé ! Caisson non ajouté !</translation>
        </message>
        <message>
            <source>ERROR maximum number of boxes added! Box not added!</source>
            <extracomment>message</extracomment>
            <translation>ERREUR nombre maximal de caissons atteint ! Caisson non ajouté !</translation>
        </message>
        <message>
            <source>Exhaustbox added</source>
            <extracomment>message</extracomment>
            <translation>Caisson d'extraction ajouté</translation>
        </message>
        <message>
            <source>noting to delete</source>
            <extracomment>message</extracomment>
            <translation>rien à supprimer</translation>
        </message>
        <message>
            <source>Select a room to delete</source>
            <extracomment>message</extracomment>
            <translation>Choisissez une pièce à supprimer</translation>
        </message>
        <message>
            <source>Exhaustbox deleted</source>
            <extracomment>message</extracomment>
            <translation>Caisson d'extraction supprimé</translation>
        </message>
        <message>
            <source>First select an avaialble room to add</source>
            <extracomment>message</extracomment>
            <translation>Choisissez d'abord une pièce disponible à ajouter</translation>
        </message>
        <message>
            <source>First select an avaialble room to delete</source>
            <extracomment>message</extracomment>
            <translation>Choisissez d'abord une pièce à supprimer</translation>
        </message>
        <message>
            <source>Enter a room flow from %1 to %2 m3/h</source>
            <extracomment>message</extracomment>
            <translation>Entrez un débit de pièce de %1 à %2 m3/h</translation>
        </message>
        <message>
            <source>*.RF</source>
            <extracomment>message</extracomment>
            <translation>*.RF</translation>
        </message>
        <message>
            <source>Please enter a filename</source>
            <extracomment>message</extracomment>
            <translation>Entrez un nom de fichier</translation>
        </message>
        <message>
            <source>Project name %1: can not be used as a file name, nothing saved</source>
            <extracomment>message</extracomment>
            <translation>Nom de projet %1 : ne peut pas servir de nom de fichier, rien n'est enregistré</translation>
        </message>
        <message>
            <source>Filename exists, do you want to overwrite</source>
            <extracomment>message</extracomment>
            <translation>Le fichier existe déjà, voulez-vous l'écraser</translation>
        </message>
        <message>
            <source>attention!!</source>
            <extracomment>message</extracomment>
            <translation>attention !!</translation>
        </message>
        <message>
            <source>Enter a different filename</source>
            <extracomment>message</extracomment>
            <translation>Entrez un autre nom de fichier</translation>
        </message>
        <message>
            <source>ERROR project file could not be written: %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR le fichier projet n'a pas pu être écrit : %1</translation>
        </message>
        <message>
            <source>Project saved: %1</source>
            <extracomment>message</extracomment>
            <translation>Projet enregistré : %1</translation>
        </message>
        <message>
            <source>Project file ends in the middle of a line and may be incomplete: %1</source>
            <extracomment>message</extracomment>
            <translation>Le fichier projet se termine au milieu d'une ligne et peut être incomplet : %1</translation>
        </message>
        <message>
            <source>ERROR project file could not be deleted: %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR le fichier projet n'a pas pu être supprimé : %1</translation>
        </message>
        <message>
            <source>No manual found: put the manuals (PDF files) in %1</source>
            <extracomment>message</extracomment>
            <translation>Aucun manuel trouvé : placez les manuels (fichiers PDF) dans %1</translation>
        </message>
        <message>
            <source>Choose a manual in the list, then press Open manual</source>
            <extracomment>message</extracomment>
            <translation>Choisissez un manuel dans la liste, puis appuyez sur Ouvrir le manuel</translation>
        </message>
        <message>
            <source>No program could open %1</source>
            <extracomment>message</extracomment>
            <translation>Aucun programme n'a pu ouvrir %1</translation>
        </message>
        <message>
            <source>ERROR Site Number must be a number value from 001 to 098</source>
            <extracomment>message</extracomment>
            <translation>ERREUR le numéro de site doit être un nombre de 001 à 098</translation>
        </message>
        <message>
            <source>ERROR Site Number is in use. Enter a different site number</source>
            <extracomment>message</extracomment>
            <translation>ERREUR numéro de site déjà utilisé. Entrez un autre numéro de site</translation>
        </message>
        <message>
            <source>ERROR Site Number must be a number value between 1 and 98</source>
            <extracomment>message</extracomment>
            <translation>ERREUR le numéro de site doit être un nombre entre 1 et 98</translation>
        </message>
        <message>
            <source>Maximum of 15 dry rooms reached, room not added</source>
            <extracomment>message</extracomment>
            <translation>Maximum de 15 pièces sèches atteint, pièce non ajoutée</translation>
        </message>
        <message>
            <source>Room name empty, enter a room name</source>
            <extracomment>message</extracomment>
            <translation>Nom de pièce vide, entrez un nom</translation>
        </message>
        <message>
            <source>Room name exists, change name</source>
            <extracomment>message</extracomment>
            <translation>Ce nom de pièce existe déjà, changez le nom</translation>
        </message>
        <message>
            <source>Room flow is 0, set the room flow</source>
            <extracomment>message</extracomment>
            <translation>Le débit de la pièce est 0, réglez le débit</translation>
        </message>
        <message>
            <source>Room added</source>
            <extracomment>message</extracomment>
            <translation>Pièce ajoutée</translation>
        </message>
        <message>
            <source>Room deleted</source>
            <extracomment>message</extracomment>
            <translation>Pièce supprimée</translation>
        </message>
        <message>
            <source>First add a Room</source>
            <extracomment>message</extracomment>
            <translation>Ajoutez d'abord une pièce</translation>
        </message>
        <message>
            <source>Max refresh units reached</source>
            <extracomment>message</extracomment>
            <translation>Nombre maximal d'unités de pulsion atteint</translation>
        </message>
        <message>
            <source>press control panel button</source>
            <extracomment>message</extracomment>
            <translation>appuyez sur le bouton du panneau de commande</translation>
        </message>
        <message>
            <source>ERROR device is not a refresh unit</source>
            <extracomment>message</extracomment>
            <translation>ERREUR l'appareil n'est pas une unité de pulsion</translation>
        </message>
        <message>
            <source>ERROR product not for balanced ventilation, prod type : %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR produit non prévu pour la ventilation double flux, type : %1</translation>
        </message>
        <message>
            <source>ERROR country code of the product not correct : %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR code pays du produit incorrect : %1</translation>
        </message>
        <message>
            <source>ERROR serial number already in use in room %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR numéro de série déjà utilisé dans la pièce %1</translation>
        </message>
        <message>
            <source>ERROR serial number already in use</source>
            <extracomment>message</extracomment>
            <translation>ERREUR numéro de série déjà utilisé</translation>
        </message>
        <message>
            <source>Serial Number not correct</source>
            <extracomment>message</extracomment>
            <translation>Numéro de série incorrect</translation>
        </message>
        <message>
            <source>Valves room name empty, enter a room name</source>
            <extracomment>message</extracomment>
            <translation>Nom de pièce vide, entrez un nom</translation>
        </message>
        <message>
            <source>Valve room name exists, change name</source>
            <extracomment>message</extracomment>
            <translation>Ce nom de pièce existe déjà, changez le nom</translation>
        </message>
        <message>
            <source>Maximum number of valve rooms reached, room not added</source>
            <extracomment>message</extracomment>
            <translation>Nombre maximal de pièces avec bouche atteint, pièce non ajoutée</translation>
        </message>
        <message>
            <source>Max valves reached</source>
            <extracomment>message</extracomment>
            <translation>Nombre maximal de bouches atteint</translation>
        </message>
        <message>
            <source>No valve added: room flow too low, delete the room and add it again</source>
            <extracomment>message</extracomment>
            <translation>Aucune bouche ajoutée : débit trop faible, supprimez la pièce et ajoutez-la à nouveau</translation>
        </message>
        <message>
            <source>Select a valve room to delete</source>
            <extracomment>message</extracomment>
            <translation>Choisissez une pièce avec bouche à supprimer</translation>
        </message>
        <message>
            <source>Valve room deleted</source>
            <extracomment>message</extracomment>
            <translation>Pièce avec bouche supprimée</translation>
        </message>
        <message>
            <source>%1 room</source>
            <extracomment>message</extracomment>
            <translation>%1 pièce</translation>
        </message>
        <message>
            <source>%1 rooms</source>
            <extracomment>message</extracomment>
            <translation>%1 pièces</translation>
        </message>
        <message>
            <source>Not checked: no flows measured yet</source>
            <extracomment>message</extracomment>
            <translation>Non contrôlé : aucun débit mesuré pour le moment</translation>
        </message>
        <message>
            <source>Balanced</source>
            <extracomment>message</extracomment>
            <translation>Équilibré</translation>
        </message>
        <message>
            <source>Out of balance</source>
            <extracomment>message</extracomment>
            <translation>Déséquilibré</translation>
        </message>
        <message>
            <source>Incomplete</source>
            <extracomment>message</extracomment>
            <translation>Incomplet</translation>
        </message>
        <message>
            <source>: supply %1 m3/h, extraction %2 m3/h, difference %3 m3/h</source>
            <extracomment>message</extracomment>
            <translation> : pulsion %1 m3/h, extraction %2 m3/h, différence %3 m3/h</translation>
        </message>
        <message>
            <source> outside %1</source>
            <extracomment>message</extracomment>
            <translation> hors %1</translation>
        </message>
        <message>
            <source>; no supply measured</source>
            <extracomment>message</extracomment>
            <translation> ; aucune pulsion mesurée</translation>
        </message>
        <message>
            <source>; no extraction measured</source>
            <extracomment>message</extracomment>
            <translation> ; aucune extraction mesurée</translation>
        </message>
        <message>
            <source>; %1 outside %2</source>
            <extracomment>message</extracomment>
            <translation> ; %1 hors %2</translation>
        </message>
        <message>
            <source>; %1 not measured</source>
            <extracomment>message</extracomment>
            <translation> ; %1 sans mesure</translation>
        </message>
        <message>
            <source>; every room within %1</source>
            <extracomment>message</extracomment>
            <translation> ; chaque pièce dans les %1</translation>
        </message>
        <message>
            <source>! outside</source>
            <extracomment>message</extracomment>
            <translation>! hors</translation>
        </message>
        <message>
            <source>? not measured</source>
            <extracomment>message</extracomment>
            <translation>? non mesuré</translation>
        </message>
        <message>
            <source>Flow &quot;%1&quot; is no number: type digits, with &quot;,&quot; or &quot;.&quot; for decimals</source>
            <extracomment>message</extracomment>
            <translation>Le débit « %1 » n'est pas un nombre : tapez des chiffres, avec « , » ou « . » pour les décimales</translation>
        </message>
        <message>
            <source>Reportfile Missing %1</source>
            <extracomment>message</extracomment>
            <translation>Fichier de rapport manquant %1</translation>
        </message>
        <message>
            <source>Project name %1: can not be used as a file name, no report saved</source>
            <extracomment>message</extracomment>
            <translation>Nom de projet %1 : ne peut pas servir de nom de fichier, aucun rapport enregistré</translation>
        </message>
        <message>
            <source>Report template could not be read: %1</source>
            <extracomment>message</extracomment>
            <translation>Le modèle de rapport n'a pas pu être lu : %1</translation>
        </message>
        <message>
            <source>Report template lacks the objects: %1</source>
            <extracomment>message</extracomment>
            <translation>Il manque au modèle de rapport les objets : %1</translation>
        </message>
        <message>
            <source>Error Creating report %1</source>
            <extracomment>message</extracomment>
            <translation>Erreur lors de la création du rapport %1</translation>
        </message>
        <message>
            <source>Error Creating report file  %1</source>
            <extracomment>message</extracomment>
            <translation>Erreur lors de la création du fichier de rapport  %1</translation>
        </message>
        <message>
            <source>Report saved: %1</source>
            <extracomment>message</extracomment>
            <translation>Rapport enregistré : %1</translation>
        </message>
        <message>
            <source>Do you want to delete the file %1?</source>
            <extracomment>message</extracomment>
            <translation>Voulez-vous supprimer le fichier %1 ?</translation>
        </message>
        <message>
            <source>ERROR report file could not be deleted: %1</source>
            <extracomment>message</extracomment>
            <translation>ERREUR le fichier de rapport n'a pas pu être supprimé : %1</translation>
        </message>
        <message>
            <source>page %1 of %2</source>
            <extracomment>message</extracomment>
            <translation>page %1 sur %2</translation>
        </message>
        <message>
            <source>Cannot create working folder %1</source>
            <extracomment>message</extracomment>
            <translation>Impossible de créer le dossier de travail %1</translation>
        </message>
        <message>
            <source>Cannot install report templates: %1</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'installer les modèles de rapport : %1</translation>
        </message>
        <message>
            <source>Do you want to save your changes?</source>
            <extracomment>message</extracomment>
            <translation>Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>Cannot save the simulated devices' memory to %1: check that its folder exists and can be written</source>
            <extracomment>message</extracomment>
            <translation>Impossible d'enregistrer la mémoire des appareils simulés dans %1 : vérifiez que son dossier existe et est accessible en écriture</translation>
        </message>
        <message>
            <source>Cannot delete %1: delete it by hand before the next start</source>
            <extracomment>message</extracomment>
            <translation>Impossible de supprimer %1 : supprimez-le à la main avant le prochain démarrage</translation>
        </message>
        <message>
            <source>refresh unit</source>
            <extracomment>message</extracomment>
            <translation>unité de pulsion</translation>
        </message>
        <message>
            <source>exhaust box</source>
            <extracomment>message</extracomment>
            <translation>caisson d'extraction</translation>
        </message>
        <message>
            <source>heating/cooling unit</source>
            <extracomment>message</extracomment>
            <translation>unité de chauffage/refroidissement</translation>
        </message>
        <message>
            <source>yes</source>
            <extracomment>message</extracomment>
            <translation>oui</translation>
        </message>
        <message>
            <source>no</source>
            <extracomment>message</extracomment>
            <translation>non</translation>
        </message>
        <message>
            <source>pressed</source>
            <extracomment>message</extracomment>
            <translation>appuyé</translation>
        </message>
        <message>
            <source>fine-tuning</source>
            <extracomment>message</extracomment>
            <translation>réglage fin</translation>
        </message>
        <message>
            <source>normal, %1</source>
            <extracomment>message</extracomment>
            <translation>normal, %1</translation>
        </message>
        <message>
            <source>%1, type %2, %3 units</source>
            <extracomment>message</extracomment>
            <translation>%1, type %2, %3 unités</translation>
        </message>
        <message>
            <source>off</source>
            <extracomment>message</extracomment>
            <translation>arrêt</translation>
        </message>
        <message>
            <source>heating %1</source>
            <extracomment>message</extracomment>
            <translation>chauffage %1</translation>
        </message>
        <message>
            <source>cooling %1</source>
            <extracomment>message</extracomment>
            <translation>refroidissement %1</translation>
        </message>
        <message>
            <source>on</source>
            <extracomment>message</extracomment>
            <translation>marche</translation>
        </message>
        <message>
            <source>Button of %1 pressed</source>
            <extracomment>message</extracomment>
            <translation>Bouton de %1 appuyé</translation>
        </message>
        <message>
            <source>Radio module unplugged</source>
            <extracomment>message</extracomment>
            <translation>Module radio débranché</translation>
        </message>
        <message>
            <source>Radio module plugged in: the program reopens its port within a second</source>
            <extracomment>message</extracomment>
            <translation>Module radio branché : le programme rouvre son port dans la seconde</translation>
        </message>
        <message>
            <source>Cannot plug the radio module in: %1</source>
            <extracomment>message</extracomment>
            <translation>Impossible de brancher le module radio : %1</translation>
        </message>
        <message>
            <source>Every simulated device is back to its factory state</source>
            <extracomment>message</extracomment>
            <translation>Tous les appareils simulés sont revenus à l'état d'usine</translation>
        </message>
        <message>
            <source>Power on</source>
            <extracomment>message</extracomment>
            <translation>Remettre le courant</translation>
        </message>
        <message>
            <source>%1 (now %2)</source>
            <extracomment>message</extracomment>
            <translation>%1 (actuellement %2)</translation>
        </message>
        <message>
            <source>Simulated radio module at %1. Select a device and press its button when the program asks for it.</source>
            <extracomment>message</extracomment>
            <translation>Module radio simulé sur %1. Choisissez un appareil et appuyez sur son bouton quand le programme le demande.</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>message</extracomment>
            <translation>inconnu</translation>
        </message>
        <message>
            <source>closed</source>
            <extracomment>message</extracomment>
            <translation>fermé</translation>
        </message>
        <message>
            <source>opened</source>
            <extracomment>message</extracomment>
            <translation>ouvert</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>message</extracomment>
            <translation>Non</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>message</extracomment>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Snapshot saved: %1</source>
            <extracomment>message</extracomment>
            <translation>Instantané enregistré : %1</translation>
        </message>
        <message>
            <source>Do you want to delete the file?
%1</source>
            <extracomment>message</extracomment>
            <translation>Voulez-vous supprimer le fichier ?
%1</translation>
        </message>
        <message>
            <source>Ventilation audit report</source>
            <extracomment>report</extracomment>
            <translation>Rapport d'audit de ventilation</translation>
        </message>
        <message>
            <source>Date [Date]</source>
            <extracomment>report</extracomment>
            <translation>Date [Date]</translation>
        </message>
        <message>
            <source>Project</source>
            <extracomment>report</extracomment>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Client</source>
            <extracomment>report</extracomment>
            <translation>Client</translation>
        </message>
        <message>
            <source>Street</source>
            <extracomment>report</extracomment>
            <translation>Rue</translation>
        </message>
        <message>
            <source>No., postcode, city</source>
            <extracomment>report</extracomment>
            <translation>N°, code postal, commune</translation>
        </message>
        <message>
            <source>EPB file number</source>
            <extracomment>report</extracomment>
            <translation>Numéro de dossier PEB</translation>
        </message>
        <message>
            <source>Ventilation system</source>
            <extracomment>report</extracomment>
            <translation>Système de ventilation</translation>
        </message>
        <message>
            <source>Installer</source>
            <extracomment>report</extracomment>
            <translation>Installateur</translation>
        </message>
        <message>
            <source>VAT number</source>
            <extracomment>report</extracomment>
            <translation>Numéro de TVA</translation>
        </message>
        <message>
            <source>Measurement</source>
            <extracomment>report</extracomment>
            <translation>Mesure</translation>
        </message>
        <message>
            <source>Auditor</source>
            <extracomment>report</extracomment>
            <translation>Auditeur</translation>
        </message>
        <message>
            <source>Date of measurement</source>
            <extracomment>report</extracomment>
            <translation>Date de la mesure</translation>
        </message>
        <message>
            <source>Instrument</source>
            <extracomment>report</extracomment>
            <translation>Appareil de mesure</translation>
        </message>
        <message>
            <source>Calibration date</source>
            <extracomment>report</extracomment>
            <translation>Date d'étalonnage</translation>
        </message>
        <message>
            <source>[Date]</source>
            <extracomment>report</extracomment>
            <translation>[Date]</translation>
        </message>
        <message>
            <source>Supply: refresh units</source>
            <extracomment>report</extracomment>
            <translation>Pulsion : unités de pulsion</translation>
        </message>
        <message>
            <source>Room</source>
            <extracomment>report</extracomment>
            <translation>Pièce</translation>
        </message>
        <message>
            <source>Reference</source>
            <extracomment>report</extracomment>
            <translation>Référence</translation>
        </message>
        <message>
            <source>Q theoretical</source>
            <extracomment>report</extracomment>
            <translation>Q théorique</translation>
        </message>
        <message>
            <source>Q measured</source>
            <extracomment>report</extracomment>
            <translation>Q mesuré</translation>
        </message>
        <message>
            <source>Unit</source>
            <extracomment>report</extracomment>
            <translation>Unité</translation>
        </message>
        <message>
            <source>Total measured supply</source>
            <extracomment>report</extracomment>
            <translation>Pulsion totale mesurée</translation>
        </message>
        <message>
            <source>Extraction: valves</source>
            <extracomment>report</extracomment>
            <translation>Extraction : bouches</translation>
        </message>
        <message>
            <source>Valve</source>
            <extracomment>report</extracomment>
            <translation>Bouche</translation>
        </message>
        <message>
            <source>Total measured extraction</source>
            <extracomment>report</extracomment>
            <translation>Extraction totale mesurée</translation>
        </message>
        <message>
            <source>Balance check</source>
            <extracomment>report</extracomment>
            <translation>Contrôle de l'équilibre</translation>
        </message>
        <message>
            <source>Side</source>
            <extracomment>report</extracomment>
            <translation>Côté</translation>
        </message>
        <message>
            <source>Deviation</source>
            <extracomment>report</extracomment>
            <translation>Écart</translation>
        </message>
        <message>
            <source>Check</source>
            <extracomment>report</extracomment>
            <translation>Contrôle</translation>
        </message>
        <message>
            <source>Supply</source>
            <extracomment>report</extracomment>
            <translation>Pulsion</translation>
        </message>
        <message>
            <source>Extraction</source>
            <extracomment>report</extracomment>
            <translation>Extraction</translation>
        </message>
        <message>
            <source>Difference</source>
            <extracomment>report</extracomment>
            <translation>Différence</translation>
        </message>
        <message>
            <source>Signature of the auditor</source>
            <extracomment>report</extracomment>
            <translation>Signature de l'auditeur</translation>
        </message>
        <message>
            <source>Place and date</source>
            <extracomment>report</extracomment>
            <translation>Lieu et date</translation>
        </message>
        <message>
            <source>Page [Page#] of [TotalPages#]</source>
            <extracomment>report</extracomment>
            <translation>Page [Page#] sur [TotalPages#]</translation>
        </message>
        <message>
            <source>Q theoretical
(m3/h)</source>
            <extracomment>report</extracomment>
            <translation>Q théorique
(m³/h)</translation>
        </message>
        <message>
            <source>Q measured
(m3/h)</source>
            <extracomment>report</extracomment>
            <translation>Q mesuré
(m³/h)</translation>
        </message>
        <message>
            <source>Serial number</source>
            <extracomment>report</extracomment>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>Exhaust boxes</source>
            <extracomment>report</extracomment>
            <translation>Caissons d'extraction</translation>
        </message>
        <message>
            <source>Room served</source>
            <extracomment>report</extracomment>
            <translation>Pièce desservie</translation>
        </message>
        <message>
            <source>Unit serial number</source>
            <extracomment>report</extracomment>
            <translation>Numéro de série de l'unité</translation>
        </message>
        <message>
            <source>%1 frames kept (at most %2), %3 shown</source>
            <extracomment>message</extracomment>
            <translation>%1 trames gardées (au plus %2), %3 affichées</translation>
        </message>
        <message>
            <source>Polling %1 of %2 devices every %3 s; %4 samples kept (at most %5 per device)</source>
            <extracomment>message</extracomment>
            <translation>Interrogation de %1 sur %2 appareils toutes les %3 s ; %4 mesures gardées (au plus %5 par appareil)</translation>
        </message>
        <message>
            <source>Stopped; %1 of %2 devices ticked; %3 samples kept (at most %4 per device)</source>
            <extracomment>message</extracomment>
            <translation>Arrêté ; %1 sur %2 appareils cochés ; %3 mesures gardées (au plus %4 par appareil)</translation>
        </message>
    </context>
</TS>
