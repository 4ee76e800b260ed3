// The first-use page: the four first things to do, in order, each ticked once done (the take-over is
// never the current step), four figures still waiting for their first record, the notes and alerts so
// far, and what is already loaded.
import type { ReactNode } from 'react';
import { Icone, Note, Pastille, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import { deLeMois, type EcranDAccueil, moisDuJour, pluriel } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { M } from '../adresses';
import { useStructure } from '../lectures';
import { useAlertes } from '../lectures/alertes';
import { useAbonne } from '../lectures/reglages';
import { ChoixReception } from '../receptions/ChoixReception';
import { lectureDeLAccueil } from './lectures';
import { TeteDeCarte } from './TeteDeCarte';
import './accueil.css';

interface ProprietesEtape {
  rang: number;
  fait: boolean;
  courante: boolean;
  titre: string;
  texte: string;
  children: ReactNode;
}

function Etape({ rang, fait, courante, titre, texte, children }: ProprietesEtape) {
  const classe = ['card', 'etape-premiere', fait ? 'fait' : '', courante ? 'on' : ''].filter(Boolean).join(' ');
  return (
    <li className={classe} aria-current={courante ? 'step' : undefined}>
      <span className="cle">{fait ? <Icone nom="coche" /> : rang}</span>
      <div>
        <h2>{titre}</h2>
        <p>{texte}</p>
        <div className="etape-gestes">{children}</div>
      </div>
    </li>
  );
}

function Tuile({ libelle, valeur, sous }: { libelle: string; valeur: string; sous: string }) {
  return (
    <div className="kpi tuile-en-attente">
      <div className="lbl">{libelle}</div>
      <div className="val">{valeur}</div>
      <div className="sub">{sous}</div>
    </div>
  );
}

/** "de novembre 2026": the month of the price structure in force; null without any. */
function useMoisDeLaStructure(): string | null {
  const { structure } = useStructure('essence');
  if (!structure) return null;
  const mois = moisDuJour(structure.en_vigueur_le);
  return `${deLeMois(mois)} ${mois.slice(0, 4)}`;
}

export function PagePremiereUtilisation({ accueil }: { accueil?: EcranDAccueil }) {
  const lu = useLecture(lectureDeLAccueil(useAbonne(), aujourdhui())).valeur;
  const ecran = accueil ?? lu;
  if (!ecran) return null;
  return <PremiereUtilisation accueil={ecran} />;
}

function PremiereUtilisation({ accueil }: { accueil: EcranDAccueil }) {
  const { session } = useSession();
  const alertes = useAlertes();
  const mois = useMoisDeLaStructure();
  const { premiere } = accueil;
  const [sommier, clients, reprise, impression] = premiere.etapes;
  const prenom = session?.utilisateur.nom.trim().split(/\s+/)[0] ?? '';
  const phrase = accueil.rienEncore
    ? `${session?.abonne.nom ?? ''} n'a encore rien dans Ambrelune. Quatre choses à faire, dans cet ordre :`
    : 'Où vous en êtes : quatre choses à faire, dans cet ordre :';
  return (
    <div className="premiere-utilisation">
      <TitreEcran titre={`Bienvenue, ${prenom}`} introduction={phrase} />
      <ol className="etapes-premieres">
        <Etape
          rang={1}
          fait={sommier}
          courante={premiere.courante === 0}
          titre="Saisir la première réception et ses sommiers"
          texte="Le bateau, le produit, puis les sommiers que la SGP vous a donnés : numéro, référence, quantité. Sans sommier, aucun bon de livraison ne peut sortir."
        >
          <ChoixReception libelle="Nouvelle réception" principal={!sommier} />
        </Etape>
        <Etape
          rang={2}
          fait={clients}
          courante={premiere.courante === 1}
          titre="Vos clients et vos transporteurs"
          texte="Leurs fiches se créent une à une, ou se reprennent d'un fichier Excel : un bon de commande nomme son client, un bon de livraison son transporteur."
        >
          <Lien vers={M.clientNouveau} className="btn sm">
            <Icone nom="plus" />
            Nouveau client
          </Lien>
          <Lien vers={M.transporteurNouveau} className="btn sm">
            <Icone nom="plus" />
            Nouveau transporteur
          </Lien>
        </Etape>
        <Etape
          rang={3}
          fait={reprise}
          courante={false}
          titre="Reprendre vos données Excel"
          texte="Bons de livraison, factures reçues, clients, transporteurs : vos fichiers sont lus colonne par colonne, avec un compte rendu."
        >
          <Lien vers={M.reprise} className="btn sm">
            <Icone nom="importer" />
            Importer un fichier
          </Lien>
          <Pastille ton="at" icone="reseau">
            Demande le réseau
          </Pastille>
        </Etape>
        <Etape
          rang={4}
          fait={impression}
          courante={premiere.courante === 3}
          titre="Régler l'impression"
          texte="Un essai sur papier blanc, posé sur une liasse : on cale les mentions dans les cases avant le premier vrai bon."
        >
          <Lien vers={M.impression} className="btn sm">
            <Icone nom="imprimante" />
            Faire un essai
          </Lien>
          {impression ? (
            <Pastille ton="ok" icone="coche">
              Imprimante réglée
            </Pastille>
          ) : (
            <Pastille ton="al" icone="reglages">
              Imprimante à régler
            </Pastille>
          )}
        </Etape>
      </ol>
      <div className="tuiles-de-l-accueil">
        {premiere.sommiers.map((s) => (
          <Tuile
            key={s.libelle}
            libelle={s.libelle}
            valeur={s.valeur ?? 'Pas encore de sommier'}
            sous={s.valeur ? 'Sommiers ouverts' : 'Viendra avec la première réception'}
          />
        ))}
        <Tuile
          libelle="Péréquation du mois"
          valeur={premiere.perequation ?? 'Viendra avec le premier bon de livraison'}
          sous="Ce que l'État vous doit, ce que vous devez"
        />
        <Tuile libelle="Factures à payer" valeur={premiere.factures} sous="SONAP, SGP et autres, avec leurs échéances" />
      </div>
      <div className="deux-cartes">
        <section className="card" aria-label="Bons de livraison en cours">
          <TeteDeCarte
            titre="Bons de livraison en cours"
            nombre={premiere.bonsEnCours}
            lien={premiere.bonsEnCours > 0 ? { vers: M.bons, libelle: 'Tous les bons de livraison' } : undefined}
          />
          {premiere.bonsEnCours === 0 ? (
            <div className="vide-premier">
              <Icone nom="bon-livraison" />
              <strong>Aucun bon de livraison pour l'instant</strong>
              <p>Le premier bon de livraison sortira d'un bon de commande, une fois la première réception saisie.</p>
            </div>
          ) : (
            <p>{pluriel(premiere.bonsEnCours, 'bon de livraison en cours', 'bons de livraison en cours')}</p>
          )}
        </section>
        <section className="card" aria-label="Alertes">
          <TeteDeCarte
            titre="Alertes"
            nombre={alertes.length}
            lien={alertes.length > 0 ? { vers: M.alertes, libelle: 'Toutes les alertes' } : undefined}
          />
          {alertes.length === 0 ? (
            <div className="vide-premier">
              <Icone nom="cloche" />
              <strong>Rien à signaler</strong>
              <p>Sommier bas, écart avec la SGP, échéance proche, bon de livraison à retourner : les alertes apparaîtront ici.</p>
            </div>
          ) : (
            <p>{pluriel(alertes.length, 'alerte')}</p>
          )}
        </section>
      </div>
      {mois && (
        <Note ton="pe" icone="coche">
          {`Déjà prêt : la structure des prix ${mois} et la grille des tarifs par destination sont chargées.`}{' '}
          <Lien vers={M.referentiels}>Voir les référentiels</Lien>
        </Note>
      )}
    </div>
  );
}
