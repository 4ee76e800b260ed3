// The reference data screen: the head with the latest publication and the depot choice, then the price
// structure of the displayed month, the depot's tariff grid, the history of the months and the price of
// the company's stations. The company's values show beside the national ones, and each can go back to
// them; nothing shows under the head until the page's reads are in.
import { useState } from 'react';
import { Note, Pastille } from '../../design';
import { derniereMiseAJour, formaterDate } from '../../domaine';
import { useDepotsLus } from '../../donnees/referentiels';
import { Fil, useBandeauSansReseau, useCetAppareil } from '../../socle/coques';
import { useSaisie } from '../../socle/session';
import { GrilleDesTarifs } from './GrilleDesTarifs';
import { HistoriqueDesMois } from './HistoriqueDesMois';
import { usePageDesReferentiels } from './lectures';
import { PrixDesStations } from './PrixDesStations';
import { StructureDesPrix } from './StructureDesPrix';
import './referentiels.css';

const REFERENTIELS = "Référentiels";
const MODIFIABLE_CHEZ_VOUS = "Modifiable chez vous";
const INTRODUCTION = "Les prix et les tarifs de l'État, mis à jour chaque mois. Les bons de livraison, la péréquation et le transport à payer se calculent avec eux.";
const DERNIERE_MISE_A_JOUR = "Dernière mise à jour :";
const DEPOT_DE_CHARGEMENT = "Dépôt de chargement";
const NOTE_DEBUT = "La structure des prix arrive chaque mois, avec la grille des tarifs.";
const NOTE_GRAS = "Vous pouvez modifier les vôtres";
const NOTE_SUITE = " : ce que vous changez ne touche que votre société, la valeur nationale reste affichée à côté et vous y revenez quand vous voulez. Les bons de livraison déjà imprimés gardent leurs prix.";
const SANS_RESEAU = "Vos modifications sont gardées sur {appareil} et partiront avec le réseau ; une nouvelle structure des prix arrivera aussi.";

export function PageReferentiels() {
  const [depot, poserDepot] = useState<string | null>(null);
  const [mois, poserMois] = useState<string | null>(null);
  const page = usePageDesReferentiels(depot, mois);
  const { depots } = useDepotsLus();
  const saisie = useSaisie();
  useBandeauSansReseau(SANS_RESEAU.replace('{appareil}', useCetAppareil()));
  const miseAJour = page ? derniereMiseAJour(page.structures) : null;

  return (
    <div className="page-referentiels">
      <Fil etapes={[{ libelle: REFERENTIELS }]} />
      <div className="referentiels-tete">
        {/* The title's pill stays out of the heading, which names the screen and the document. */}
        <div className="titre-ecran">
          <div className="referentiels-titre">
            <h1>{REFERENTIELS}</h1>
            <Pastille ton="pe" icone="crayon">
              {MODIFIABLE_CHEZ_VOUS}
            </Pastille>
          </div>
          <p>{INTRODUCTION}</p>
        </div>
        {miseAJour && (
          <p className="referentiels-mise-a-jour">
            {DERNIERE_MISE_A_JOUR} <strong>{formaterDate(miseAJour)}</strong>
          </p>
        )}
      </div>
      {depots.length > 1 && page && (
        <div className="seg" role="group" aria-label={DEPOT_DE_CHARGEMENT}>
          {depots.map((d) => (
            <button key={d.id} type="button" aria-pressed={d.id === page.depotId} onClick={() => poserDepot(d.id)}>
              {d.nom}
            </button>
          ))}
        </div>
      )}
      <Note>
        {NOTE_DEBUT} <strong>{NOTE_GRAS}</strong>
        {NOTE_SUITE}
      </Note>
      {page && (
        <>
          <StructureDesPrix page={page} saisie={saisie} />
          <GrilleDesTarifs page={page} depot={depots.find((d) => d.id === page.depotId) ?? null} saisie={saisie} />
          <HistoriqueDesMois page={page} ouvrir={poserMois} />
          <PrixDesStations page={page} />
        </>
      )}
    </div>
  );
}
