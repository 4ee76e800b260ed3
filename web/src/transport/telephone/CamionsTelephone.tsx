// The phone's trucks: one card per truck of the fleet, deactivated ones included, in the fleet's order, its
// dot red while something is to settle; its rows (papers, oil change, tyres and maintenance) open the truck's
// card, and under it how many other papers are valid.
import { Fragment, useMemo } from 'react';
import { Pastille } from '../../design';
import { Carte, Ligne, TitreCache } from '../../design/telephone';
import { type AlerteTransport, type LigneDeCamion, lignesDuCamionAuTelephone, phraseDesAutresPapiers } from '../../domaine';
import { T } from '../adresses';
import { useAlertesTransportLues } from '../alertes';
import { useParc } from '../camions/lectures';
import './telephone.css';

const EN_ROUTE = 'en route';
const AU_PARC = 'au parc';

function PastilleDuCamion({ ligne }: { ligne: LigneDeCamion }) {
  const { ton, icone, libelle, km } = ligne.pastille;
  return (
    <Pastille ton={ton} icone={icone}>
      {km ? <span className="n">{libelle}</span> : libelle}
    </Pastille>
  );
}

function Sous({ ligne }: { ligne: LigneDeCamion }) {
  if (!ligne.km) return ligne.sous;
  return (
    <>
      {ligne.sous} <span className="n">{ligne.km}</span>
    </>
  );
}

export function CamionsTelephone() {
  const parc = useParc();
  const { alertes, pret } = useAlertesTransportLues();
  const camions = useMemo(() => {
    const parCamion = new Map<string, AlerteTransport[]>();
    for (const a of alertes) if (a.camionId) parCamion.set(a.camionId, [...(parCamion.get(a.camionId) ?? []), a]);
    return parc.camions.map((camion) => ({ camion, ...lignesDuCamionAuTelephone(camion, parCamion.get(camion.id) ?? []) }));
  }, [parc.camions, alertes]);
  return (
    <>
      <TitreCache titre="Camions et citernes" />
      {parc.lu &&
        pret &&
        camions.map(({ camion, lignes, aRegler, autresValables }) => (
          <Fragment key={camion.id}>
            <Carte titre={`${camion.immatriculation} · ${camion.enRoute ? EN_ROUTE : AU_PARC}`} nombre={aRegler} couleur={aRegler > 0 ? 'er' : 'ok'}>
              {lignes.map((l) => (
                <Ligne key={l.cle} titre={l.titre} sous={<Sous ligne={l} />} pastille={<PastilleDuCamion ligne={l} />} vers={T.camion(camion.id)} />
              ))}
            </Carte>
            {autresValables > 0 && <p className="sous-la-carte">{phraseDesAutresPapiers(autresValables)}</p>}
          </Fragment>
        ))}
    </>
  );
}
