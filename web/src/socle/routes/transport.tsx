// Every screen of the haulier module, under /transport, with its zone and entry gates.
import { MenuTelephone } from '../coques';
import { EcranCompte } from '../comptes';
import { Envois } from '../envois';
import { Accueil, Alertes, PageRecherche } from '../../transport/accueil';
import { FicheCamion, FormulaireCamion, ListeCamions } from '../../transport/camions';
import { FicheMarketeur, FicheStation, FormulaireClient, ListeClients } from '../../transport/clients';
import { FicheChauffeur, FormulaireChauffeur, ListeChauffeurs, ReglerLeDecompte } from '../../transport/chauffeurs';
import { FicheFacture } from '../../transport/factures/FicheFacture';
import { FormulaireFacture } from '../../transport/factures/FormulaireFacture';
import { ListeFactures } from '../../transport/factures/ListeFactures';
import { Frais } from '../../transport/frais';
import { Rentabilite } from '../../transport/rentabilite';
import {
  AccueilTelephone,
  CamionsTelephone,
  FacturesTelephone,
  FicheVoyageTelephone,
  VoyagesTelephone,
} from '../../transport/telephone';
import { ECRANS_DES_REGLAGES } from '../../transport/reglages';
import { FicheVoyage } from '../../transport/voyages/FicheVoyage';
import { ListeVoyages } from '../../transport/voyages/ListeVoyages';
import { NouveauVoyage } from '../../transport/voyages/NouveauVoyage';
import { aVenir, type TableDuModule } from './tables';

export const TABLE_TRANSPORT: TableDuModule = {
  cle: 'transport',
  bureau: [
    { chemin: '', ecran: <Accueil /> },
    { chemin: 'voyages', zone: 'voyages', ecran: <ListeVoyages /> },
    { chemin: 'voyages/nouveau', zone: 'voyages', saisie: true, ecran: <NouveauVoyage /> },
    { chemin: 'voyages/:id', zone: 'voyages', ecran: <FicheVoyage /> },
    { chemin: 'factures', zone: 'factures', ecran: <ListeFactures /> },
    { chemin: 'factures/nouvelle', zone: 'factures', saisie: true, ecran: <FormulaireFacture /> },
    { chemin: 'factures/:id', zone: 'factures', ecran: <FicheFacture /> },
    { chemin: 'rentabilite/*', zone: 'rentabilite', ecran: <Rentabilite /> },
    { chemin: 'marketeurs-et-stations', zone: 'marketeurs_et_stations', ecran: <ListeClients /> },
    { chemin: 'marketeurs-et-stations/nouveau-marketeur', zone: 'marketeurs_et_stations', saisie: true, ecran: <FormulaireClient genre="marketeur" /> },
    { chemin: 'marketeurs-et-stations/nouvelle-station', zone: 'marketeurs_et_stations', saisie: true, ecran: <FormulaireClient genre="station" /> },
    { chemin: 'marketeurs-et-stations/stations/:id', zone: 'marketeurs_et_stations', ecran: <FicheStation /> },
    { chemin: 'marketeurs-et-stations/stations/:id/modifier', zone: 'marketeurs_et_stations', saisie: true, ecran: <FormulaireClient genre="station" /> },
    { chemin: 'marketeurs-et-stations/:id', zone: 'marketeurs_et_stations', ecran: <FicheMarketeur /> },
    { chemin: 'marketeurs-et-stations/:id/modifier', zone: 'marketeurs_et_stations', saisie: true, ecran: <FormulaireClient genre="marketeur" /> },
    { chemin: 'chauffeurs', zone: 'chauffeurs', ecran: <ListeChauffeurs /> },
    { chemin: 'chauffeurs/nouveau', zone: 'chauffeurs', saisie: true, ecran: <FormulaireChauffeur /> },
    { chemin: 'chauffeurs/:id', zone: 'chauffeurs', ecran: <FicheChauffeur /> },
    { chemin: 'chauffeurs/:id/modifier', zone: 'chauffeurs', saisie: true, ecran: <FormulaireChauffeur /> },
    { chemin: 'chauffeurs/:id/decompte', zone: 'chauffeurs', saisie: true, ecran: <ReglerLeDecompte /> },
    { chemin: 'camions', zone: 'camions', ecran: <ListeCamions /> },
    { chemin: 'camions/nouveau', zone: 'camions', saisie: true, ecran: <FormulaireCamion /> },
    { chemin: 'camions/:id', zone: 'camions', ecran: <FicheCamion /> },
    { chemin: 'camions/:id/modifier', zone: 'camions', saisie: true, ecran: <FormulaireCamion /> },
    { chemin: 'frais-de-voyage/*', zone: 'frais_de_voyage', ecran: <Frais /> },
    ...ECRANS_DES_REGLAGES,
    { chemin: 'alertes/*', ecran: <Alertes /> },
    { chemin: 'recherche', ecran: <PageRecherche /> },
    { chemin: 'compte/*', ecran: <EcranCompte accueil="/transport" societe detailDuRole="voyages, chauffeurs, camions et factures" /> },
  ],
  telephone: [
    { chemin: '', ecran: <AccueilTelephone /> },
    { chemin: 'voyages', zone: 'voyages', ecran: <VoyagesTelephone /> },
    { chemin: 'voyages/:id', zone: 'voyages', ecran: <FicheVoyageTelephone /> },
    { chemin: 'factures', zone: 'factures', ecran: <FacturesTelephone /> },
    { chemin: 'camions', zone: 'camions', ecran: <CamionsTelephone /> },
    { chemin: 'envois', ecran: <Envois /> },
    { chemin: 'menu', ecran: <MenuTelephone /> },
  ],
};
