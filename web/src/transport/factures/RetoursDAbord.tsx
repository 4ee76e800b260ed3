// The block "Le bon de retour d'abord" of a blocked invoice: which notes wait for their return slip, a button
// per note that records it handed over today (by who may enter trips), and the way to the first one's trip.
import { useState } from 'react';
import { Lien } from '../../design/Lien';
import type { FicheDeLaFacture } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { SiSaisie } from '../../socle/session';
import { T } from '../adresses';
import { useActionsVoyages } from '../voyages/useActionsVoyages';
import * as M from './textes';

export function RetoursDAbord({ retours }: { retours: NonNullable<FicheDeLaFacture['retoursDAbord']> }) {
  const { noterRetourRemis } = useActionsVoyages();
  const { enCours, enregistrer } = useEnregistrement();
  const [refus, poserRefus] = useState<string | null>(null);
  const noter = (voyageId: string) =>
    void enregistrer(async () => {
      poserRefus(null);
      try {
        const saisie = { retour_remis_le: aujourdhui(), retour_recu_par: null, km_retour: null, camion: null, circonstance: '' };
        await noterRetourRemis(voyageId, saisie);
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        poserRefus(echec.raison);
      }
    });
  return (
    <section className="card fiche-facture-retours" aria-labelledby="facture-retours-titre">
      <h2 id="facture-retours-titre">{M.LE_BON_DE_RETOUR_D_ABORD}</h2>
      <p>{retours.texte}</p>
      <div className="fiche-facture-retours-gestes">
        <SiSaisie zone="voyages">
          {retours.boutons.map((b) => (
            <button key={b.voyageId} type="button" className="btn" disabled={enCours} onClick={() => noter(b.voyageId)}>
              {b.libelle}
            </button>
          ))}
        </SiSaisie>
        <Lien vers={T.voyage(retours.ouvrir.id)}>{retours.ouvrir.libelle}</Lien>
      </div>
      {refus && (
        <p className="help er" role="alert">
          {refus}
        </p>
      )}
    </section>
  );
}
