// Every screen of the marketer module, under /marketeur, with its zone and entry gates.
import { MenuTelephone } from '../coques';
import { EcranCompte } from '../comptes';
import { Envois } from '../envois';
import { Accueil, ListeAlertes, PagePremiereUtilisation, PageRecherche } from '../../marketeur/accueil';
import { FicheApporteur } from '../../marketeur/apporteurs/FicheApporteur';
import { FormulaireApporteur } from '../../marketeur/apporteurs/FormulaireApporteur';
import { ListeApporteurs } from '../../marketeur/apporteurs/ListeApporteurs';
import { BonImprime, ChoisirSommier, FicheBon, ImprimanteAbsente, NouveauBon, VerifierImprimer } from '../../marketeur/bons';
import { ListeBons } from '../../marketeur/bons/ListeBons';
import { PageCharges } from '../../marketeur/charges/PageCharges';
import { FormulaireClient, FormulaireStation } from '../../marketeur/clients';
import { FicheClient } from '../../marketeur/clients/FicheClient';
import { ListeClients } from '../../marketeur/clients/ListeClients';
import { FormulaireCommande } from '../../marketeur/commandes';
import { FicheFacture, FormulaireFacture, ListeFactures } from '../../marketeur/factures-transport';
import { FicheCommande } from '../../marketeur/commandes/FicheCommande';
import { PageFactures } from '../../marketeur/factures-recues/PageFactures';
import { ListeCommandes } from '../../marketeur/commandes/ListeCommandes';
import { PageReferentiels } from '../../marketeur/referentiels';
import { Arrivee, Dossier, ListeReceptions, NouvelleDemande } from '../../marketeur/receptions';
import { ECRANS_DES_REGLAGES } from '../../marketeur/reglages';
import { PageReprise } from '../../marketeur/reprise';
import { FicheFactureClient } from '../../marketeur/reglements/FicheFactureClient';
import { NouvelleFacture } from '../../marketeur/reglements/NouvelleFacture';
import { PageReglements } from '../../marketeur/reglements/PageReglements';
import { ListeSommiers } from '../../marketeur/sommiers/ListeSommiers';
import { AccueilTelephone, ArgentTelephone, BonsTelephone, FicheBonTelephone, SommiersTelephone } from '../../marketeur/telephone';
import { SituationSgp } from '../../marketeur/sommiers/SituationSgp';
import { PagePerequation } from '../../marketeur/perequation/PagePerequation';
import { PageResultat } from '../../marketeur/resultat/PageResultat';
import { PageSituations } from '../../marketeur/situations/PageSituations';
import { FicheTransporteur, FormulaireTransporteur, ListeTransporteurs } from '../../marketeur/transporteurs';
import { aVenir, type TableDuModule } from './tables';

export const TABLE_MARKETEUR: TableDuModule = {
  cle: 'marketeur',
  bureau: [
    { chemin: '', ecran: <Accueil /> },
    { chemin: 'bons-de-commande', zone: 'bons_commande', ecran: <ListeCommandes /> },
    { chemin: 'bons-de-commande/nouveau', zone: 'bons_commande', saisie: true, ecran: <FormulaireCommande /> },
    { chemin: 'bons-de-commande/:id', zone: 'bons_commande', ecran: <FicheCommande /> },
    { chemin: 'bons-de-commande/:id/modifier', zone: 'bons_commande', saisie: true, ecran: <FormulaireCommande /> },
    { chemin: 'bons-de-livraison', zone: 'bons_livraison', ecran: <ListeBons /> },
    { chemin: 'bons-de-livraison/nouveau', zone: 'bons_livraison', saisie: true, ecran: <NouveauBon /> },
    { chemin: 'bons-de-livraison/:id', zone: 'bons_livraison', ecran: <FicheBon /> },
    { chemin: 'bons-de-livraison/:id/completer', zone: 'bons_livraison', saisie: true, ecran: <NouveauBon /> },
    { chemin: 'bons-de-livraison/:id/sommier', zone: 'bons_livraison', saisie: true, ecran: <ChoisirSommier /> },
    { chemin: 'bons-de-livraison/:id/imprimer', zone: 'bons_livraison', saisie: 'imprimer_bons', ecran: <VerifierImprimer /> },
    { chemin: 'bons-de-livraison/:id/imprime', zone: 'bons_livraison', ecran: <BonImprime /> },
    { chemin: 'bons-de-livraison/:id/imprimante', zone: 'bons_livraison', saisie: 'imprimer_bons', ecran: <ImprimanteAbsente /> },
    { chemin: 'receptions', zone: 'receptions', ecran: <ListeReceptions /> },
    { chemin: 'receptions/nouvelle', zone: 'receptions', saisie: true, ecran: <NouvelleDemande /> },
    { chemin: 'receptions/arrivee', zone: 'receptions', saisie: true, ecran: <Arrivee /> },
    { chemin: 'receptions/:id', zone: 'receptions', ecran: <Dossier /> },
    { chemin: 'receptions/:id/arrivee', zone: 'receptions', saisie: true, ecran: <Arrivee /> },
    { chemin: 'sommiers', zone: 'sommiers', ecran: <ListeSommiers /> },
    { chemin: 'sommiers/situation-sgp', zone: 'sommiers', saisie: true, ecran: <SituationSgp /> },
    { chemin: 'clients', zone: 'clients', ecran: <ListeClients /> },
    { chemin: 'clients/nouveau', zone: 'clients', saisie: true, ecran: <FormulaireClient /> },
    { chemin: 'clients/:id', zone: 'clients', ecran: <FicheClient /> },
    { chemin: 'clients/:id/modifier', zone: 'clients', saisie: true, ecran: <FormulaireClient /> },
    { chemin: 'clients/:id/stations/nouvelle', zone: 'clients', saisie: true, ecran: <FormulaireStation /> },
    { chemin: 'clients/:id/stations/:stationId/modifier', zone: 'clients', saisie: true, ecran: <FormulaireStation /> },
    { chemin: 'transporteurs', zone: 'transporteurs', ecran: <ListeTransporteurs /> },
    { chemin: 'transporteurs/nouveau', zone: 'transporteurs', saisie: true, ecran: <FormulaireTransporteur /> },
    { chemin: 'transporteurs/:id', zone: 'transporteurs', ecran: <FicheTransporteur /> },
    { chemin: 'transporteurs/:id/modifier', zone: 'transporteurs', saisie: true, ecran: <FormulaireTransporteur /> },
    { chemin: 'ceux-qui-rapportent-l-affaire', zone: 'apporteurs', ecran: <ListeApporteurs /> },
    { chemin: 'ceux-qui-rapportent-l-affaire/nouveau', zone: 'apporteurs', saisie: true, ecran: <FormulaireApporteur /> },
    { chemin: 'ceux-qui-rapportent-l-affaire/:id', zone: 'apporteurs', ecran: <FicheApporteur /> },
    { chemin: 'ceux-qui-rapportent-l-affaire/:id/modifier', zone: 'apporteurs', saisie: true, ecran: <FormulaireApporteur /> },
    { chemin: 'perequation', zone: 'perequation', ecran: <PagePerequation /> },
    { chemin: 'reglements-des-clients', zone: 'reglements', ecran: <PageReglements /> },
    { chemin: 'reglements-des-clients/nouvelle-facture', zone: 'reglements', saisie: true, ecran: <NouvelleFacture /> },
    { chemin: 'reglements-des-clients/factures/:id', zone: 'reglements', ecran: <FicheFactureClient /> },
    { chemin: 'factures-des-transporteurs', zone: 'factures_transporteurs', ecran: <ListeFactures /> },
    { chemin: 'factures-des-transporteurs/nouvelle', zone: 'factures_transporteurs', saisie: true, ecran: <FormulaireFacture /> },
    { chemin: 'factures-des-transporteurs/:id', zone: 'factures_transporteurs', ecran: <FicheFacture /> },
    { chemin: 'factures-recues', zone: 'factures_recues', ecran: <PageFactures /> },
    { chemin: 'charges', zone: 'charges', ecran: <PageCharges /> },
    { chemin: 'resultat', zone: 'resultat', ecran: <PageResultat /> },
    { chemin: 'situations', zone: 'situations', ecran: <PageSituations /> },
    { chemin: 'referentiels/*', zone: 'referentiels', ecran: <PageReferentiels /> },
    ...ECRANS_DES_REGLAGES,
    { chemin: 'reprise-des-donnees', zone: 'reprise', saisie: true, ecran: <PageReprise /> },
    { chemin: 'compte/*', ecran: <EcranCompte accueil="/marketeur" emetBons /> },
    { chemin: 'alertes', ecran: <ListeAlertes /> },
    { chemin: 'recherche', ecran: <PageRecherche /> },
    { chemin: 'premiere-utilisation', ecran: <PagePremiereUtilisation /> },
  ],
  telephone: [
    { chemin: '', ecran: <AccueilTelephone /> },
    { chemin: 'bons-de-livraison', zone: 'bons_livraison', ecran: <BonsTelephone /> },
    { chemin: 'bons-de-livraison/:id', zone: 'bons_livraison', ecran: <FicheBonTelephone /> },
    { chemin: 'sommiers', zone: 'sommiers', ecran: <SommiersTelephone /> },
    { chemin: 'argent', zone: 'reglements', ecran: <ArgentTelephone /> },
    { chemin: 'envois', ecran: <Envois /> },
    { chemin: 'menu', ecran: <MenuTelephone /> },
  ],
};
